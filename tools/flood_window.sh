#!/usr/bin/env bash
# tools/flood_window.sh K40SIM [SECONDS]
# Opens the flight deck's window on a virtual X display, floods it with random keys, clicks and wheel turns for SECONDS
# (180 by default), asks it to close with SIGTERM, and fails if the program said anything on its error stream (built
# with the thread sanitizer, its reports), did not close by itself within a few seconds, or ended with any status but
# that of a run the signal stopped. Run from the project's root; the window works in a copy of the build's own root.
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-180}

# Inside the virtual display: every key that flies, changes a tab or a rate of time, and clicks all over the window.
flood() {
  local keys=(1 2 3 4 5 6 7 8 9 Up Down Left Right a d F1 F2 F3 F4 F5 F6 F7 F8 g s t z p space Escape Home End
    equal minus b l Return)
  local end=$((SECONDS + seconds)) width height window=""
  until window=$(xdotool search --name 'K40 flight deck' 2>/dev/null | head -1) && [ -n "$window" ]; do
    [ $SECONDS -lt "$end" ] || return 1
    sleep 0.5
  done
  read -r width height < <(xdotool getdisplaygeometry)
  while [ $SECONDS -lt "$end" ]; do
    xdotool mousemove $((RANDOM % width)) $((RANDOM % height)) click $((RANDOM % 2 ? 1 : 3)) \
      key --delay 5 "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
    ((RANDOM % 8)) || xdotool click $((RANDOM % 2 ? 4 : 5)) 2>/dev/null || true
  done
}

# A sanitizer's report would otherwise end the run at once with the sanitizer's status rather than be seen whole.
run_and_flood() {
  "$program" --root "$work/root" >"$work/output" 2>"$work/errors" &
  local simulator=$! status=0 flooded=0 asked
  flood || flooded=$?
  kill -TERM "$simulator"  # which the window takes for a request to close
  asked=$(date +%s%N)
  wait "$simulator" || status=$?
  [ $flooded = 0 ] || echo "flood_window.sh: the window never opened" >&2
  echo "$status $((($(date +%s%N) - asked) / 1000000))" >"$work/status"
  return $flooded
}

# This script runs itself again inside the virtual display, told so by the folder to work in.
if [ -n "${K40_FLOOD_WORK:-}" ]; then
  work=$K40_FLOOD_WORK
  run_and_flood
  exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$program")/root" "$work/root"
K40_FLOOD_WORK=$work xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$@" || true
# A run stopped by SIGTERM ends with 128 + 15, as a program that the signal ended; one that has not ended 5 s after it
# is ended there and then with the same status, so the time it took tells the two apart.
read -r status milliseconds < <(cat "$work/status" 2>/dev/null || echo "unknown 0")
if [ -s "$work/errors" ] || [ "$status" != 143 ] || [ "$milliseconds" -ge 4000 ]; then
  echo "flood_window.sh: the window ended with status $status, $milliseconds ms after it was asked to close, and said:" >&2
  cat "$work/errors" >&2
  exit 1
fi
echo "flood_window.sh: $seconds seconds of flooded input, closed in $milliseconds ms, nothing reported"
