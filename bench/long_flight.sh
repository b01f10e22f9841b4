#!/usr/bin/env bash
# Holds the aircraft in cruise, headless, for 14 simulated hours (or as many as given), and prints the resident
# memory at each hour: it should stay flat. Each hour the aircraft is put back over the sample data and refuelled.
#   bench/long_flight.sh [HOURS]
set -euo pipefail
hours=${1:-14}
cd "$(dirname "$0")/.."
source tools/common.sh
install_listed_packages
build release k40sim root >/dev/null

script=$(mktemp --suffix=.flight)
log=$(mktemp)
trap 'rm -f "$script" "$log"' EXIT
{
  echo "include $PWD/bench/cruise.flight"
  for ((hour = 1; hour <= hours; ++hour)); do
    echo "wait 3600"
    echo "print sim.altitude"
    for line in "latitude 47" "longitude -122.4" "altitude 35000" "airspeed 260" "fuel_left 15000" \
      "fuel_right 15000" "fuel_center 0"; do
      echo "set sim.$line"
    done
  done
} >"$script"

started=$(date +%s)
build/k40sim --headless --script "$script" >"$log" &
program=$!
# Sampled often, so that the figure for each hour is taken close to it, the last one too.
latest="?"
reported=0
while true; do
  running=0
  if sample=$(awk '/^VmRSS/ { print $2 }' "/proc/$program/status" 2>/dev/null) && [ -n "$sample" ]; then
    latest=$sample
    running=1
  fi
  mapfile -t hourly < <(grep '^sim.altitude' "$log" || true)
  while [ "$reported" -lt "${#hourly[@]}" ]; do
    echo "hour $((reported + 1)): ${hourly[$reported]#sim.} ft, resident $latest kB, after $(($(date +%s) - started)) s"
    reported=$((reported + 1))
  done
  [ "$running" = 1 ] || break
  sleep 0.2
done
wait "$program"
