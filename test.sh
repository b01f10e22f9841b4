#!/usr/bin/env bash
# ./test.sh [--build-only | --sanitize | --sanitize-share]
# Installs what is missing, builds (the modules, the headless stand-in and the tests for 32-bit Windows too), and runs
# all tests: the Windows build's under Wine, but for those that read pixels, which it does not make.
#   --build-only   stop after the build
#   --sanitize     instead, run the tests and the flights under the address and undefined-behaviour sanitizers,
#                  flights whose displays draw on threads of their own under the thread sanitizer, and each fuzzing
#                  target briefly
#   --sanitize-share   the share of that which fits in a CI run: the whole-deck tests (the monkey, reloading the
#                  modules, refused saves) but the long flights that compare a rate of time with real time, the display
#                  tests with every give-way of a render pass letting in an entry that rebuilds what the simulation
#                  may, and a short flight under the address and undefined-behaviour sanitizers, and three minutes of
#                  flooded input to the window under the thread sanitizer, on a virtual display
# K40_JOBS=N in the environment limits the jobs that the builds and the tests run at once.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

timeout=1500  # seconds a test may take
run_tests() { ctest --test-dir "$1" -j "${K40_JOBS:-$(nproc)}" --output-on-failure --no-tests=error --timeout "$timeout" "${@:2}"; }

# The Windows build's tests and flights, under Wine. Its server and services are shared by all of them, and end with
# them.
run_windows_tests() {
  local status=0
  run_tests build/windows "$@" || status=$?
  WINEPREFIX=$PWD/build/windows/wine wineserver -k 2>/dev/null || true
  return $status
}

check_format() {
  find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
}

use_sanitizers() {
  export TSAN_OPTIONS=suppressions=$PWD/tools/thread-sanitizer.supp
  export LSAN_OPTIONS=print_suppressions=0:suppressions=$PWD/tools/leak-sanitizer.supp
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

# The comment at the top of this file.
usage() { sed -n '2,/^set -/{/^set -/d;s/^# \{0,1\}//;p}' "$0"; }

case "${1:-}" in
  "" | --build-only | --sanitize | --sanitize-share) ;;
  -h | --help)
    usage
    exit 0
    ;;
  *)
    echo "test.sh: unknown option $1" >&2
    usage >&2
    exit 2
    ;;
esac
install_listed_packages packages.txt test-packages.txt
case "${1:-}" in
  "")
    build release
    build windows
    check_format
    tools/check_layers.sh
    tools/check_names.sh
    tools/check_clocks_test.sh
    tools/check_clocks.sh
    run_tests build
    run_windows_tests
    ;;
  --build-only)
    build release
    build windows
    ;;
  --sanitize)
    use_sanitizers
    timeout=3600  # the longest flight takes some 25 minutes under the address sanitizer
    build asan
    run_tests build/asan
    build tsan k40sim test_core test_host
    run_tests build/tsan -R Threads
    fuzz/run.sh 5
    ;;
  --sanitize-share)
    use_sanitizers
    build asan k40sim test_whole test_displays
    # The flights that compare a rate of time with real time fly each of theirs at 1x and at the rates, some of them
    # the whole autoland, and took three quarters of this run; the long frames' and hosts' tests, the go-arounds, the
    # landings from the cruise and the takeoff's calls fly the same code at 16x, 8x and on 6 frames here.
    run_tests build/asan -L whole -E '^(Demonstration|Systems|Captures|Scenario|FlapMarks)AtRate[./]'
    K40_CHECKS=give-way run_tests build/asan -L '^displays$' -E '\.Whole$'  # each test alone is enough here
    run_tests build/asan -R '^scenario\.engine-fire'
    build tsan k40sim
    tools/flood_window.sh build/tsan/k40sim 180
    ;;
esac
