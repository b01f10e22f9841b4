#!/usr/bin/env bash
# Runs every benchmark, each in a process of its own, since module state is global.
# bench/run.sh [ROOT]: with the navigation data of that simulator root in place of the sample's.
set -euo pipefail
[ $# = 0 ] || export K40_ROOT=$(realpath "$1")
cd "$(dirname "$0")/.."
source tools/common.sh
install_listed_packages
build release k40_bench >/dev/null

build/bench/k40_bench --benchmark_list_tests | while read -r name; do
  build/bench/k40_bench --benchmark_filter="^$name\$" 2>/dev/null | grep -F "$name"
done
