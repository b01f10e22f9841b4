#!/usr/bin/env bash
# Builds the fuzzing targets and runs them on their seeds, three at a time.
#   fuzz/run.sh [SECONDS] [TARGET...]   each target for that long (default 5); all targets when none is named
# The corpus of each target grows in build/fuzz/corpus/TARGET, and what it finds lands in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

seconds=${1:-5}
shift || true
# target|longest input in bytes|seed files, as patterns separated by ";"
mapfile -t targets < <(grep -Ev '^(#|$)' fuzz/targets.txt)

wanted=("$@")
chosen=()
for entry in "${targets[@]}"; do
  name=${entry%%|*}
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then chosen+=("$entry"); fi
done
[ ${#chosen[@]} -gt 0 ] || { echo "fuzz/run.sh: no such target: ${wanted[*]}" >&2; exit 2; }

install_packages clang libclang-rt-14-dev  # the compiler that brings libFuzzer
build fuzz fuzz_targets
mkdir -p build/fuzz/findings

run_target() {
  local name max_len seeds corpus
  IFS='|' read -r name max_len seeds <<<"$1"
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  local IFS=$'\n' pattern seed patterns
  IFS=';' read -ra patterns <<<"$seeds"
  for pattern in "${patterns[@]}"; do
    for seed in $pattern; do cp "$seed" "$corpus/"; done
  done
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz_targets/fuzz_"$name" "$corpus" -max_len="$max_len" -timeout=10 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$name"- \
    >build/fuzz/"$name".log 2>&1 || { echo "fuzz_$name found a fault; see build/fuzz/$name.log"; return 1; }
  grep -E '^stat::number_of_executed_units' build/fuzz/"$name".log | sed "s/^/$name: /"
}

failed=0
running=0
for entry in "${chosen[@]}"; do
  run_target "$entry" &
  running=$((running + 1))
  if [ $running -eq 3 ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
