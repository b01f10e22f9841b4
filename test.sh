#!/usr/bin/env bash
# Installs what is missing, builds (the modules for Windows too), and runs all tests.
#   --build-only   stop after the build
#   --sanitize     run the tests under the address, undefined-behaviour and thread sanitizers instead, and each
#                  fuzzing target briefly
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

run_tests() { ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --no-tests=error --timeout 1500 "${@:2}"; }

check_format() {
  find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
}

install_listed_packages packages.txt test-packages.txt
case "${1:-}" in
  "")
    build release
    build windows
    check_format
    run_tests build
    ;;
  --build-only)
    build release
    build windows
    ;;
  --sanitize)
    export TSAN_OPTIONS=suppressions=$PWD/tools/thread-sanitizer.supp
    export LSAN_OPTIONS=print_suppressions=0:suppressions=$PWD/tools/leak-sanitizer.supp
    build asan
    run_tests build/asan
    build tsan test_host
    run_tests build/tsan -R Threads
    fuzz/run.sh 5
    ;;
  *)
    echo "test.sh: unknown option $1; there are --build-only and --sanitize" >&2
    exit 2
    ;;
esac
