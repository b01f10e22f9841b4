#!/usr/bin/env bash
# Fails when a timer, countdown, ring or sum of either module is declared as a bare number. What measures time says
# its clock in its type (support/clocks.h), so that a reader sees it and the compiler keeps the clocks apart:
# `SimSeconds`, `SimCountdown` or `SimStopwatch` for the aircraft and its world, `RealSeconds`, `RealCountdown` or
# `RealStopwatch` for what serves only the crew's eye and ear, `Frames` for drawing; a ring or an average over time is
# a type that takes each sample's time (as `SlotRingAverage` does). Taken for one of them is a variable or member of a
# bare arithmetic type, or an array or per-side pair of them, whose name says so:
# - a time: `_timer`, `_countdown`, `_seconds`, `secs`, `_time`, `_delay`, `_holdoff`, `_hold`, `_timeout`, `_frames`;
# - a count of passes, steps or frames: `_counter`, `_cnt`, `_passes`, `_steps`, `_ticks`;
# - a ring or a sum of samples: `_ring`, `_history`, `_samples`, `_sum`, `_sums`.
# The exceptions below say why each is none of them, or which clock it keeps and why a bare number serves. The check
# fails too when an exception no longer happens, so that the list stays true. The stand-in (src/host) models the host
# and is not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# file:name  reason
exceptions=$(
  cat <<'EOF'
src/route/state.h:leg_time  a leg's predicted minutes, from its distance and speed: a prediction, not a timer
src/displays/nd/layers/predictions.cpp:from_seconds  how far ahead the trend vector's arc begins: a prediction
src/displays/nd/layers/predictions.cpp:to_seconds  how far ahead it ends
src/displays/nd/vsd/vsd.cpp:distance_ticks  the marks along the vertical situation display's scale
src/panels/tcas/state.h:tcas_target_cnt  the targets in the traffic table
src/support/frame_clock.h:real_seconds  the frame's own length, of which RealSeconds is made (Real())
src/common/flight_data.h:frame_seconds  the frame's simulated length for the guidance's sums; Simulated() is it typed
src/common/flight_data.h:navdata_warning_steps  frames: the start-up notices are drawn and say nothing of the flight
src/common/flight_data.h:sound_warning_steps  frames, as navdata_warning_steps
src/displays/nd/state.h:l2_wxr_sh_upd_cnt  the radar picture's shaping passes: drawing
src/controls/systems/flight/surveillance.cpp:wxr_feed_counter  frames between the radar pictures asked of the host
src/controls/systems/flight/route_upkeep.cpp:autosave_counter  real seconds between saves of the flight, for the user
src/controls/state/electrical.h:du_lwr_startup_cnt  simulated seconds of the units' warm-up, stored in the panel state
src/controls/state/electrical.h:du_cib_startup_cnt  as du_lwr_startup_cnt, and read by the second module as a number
src/controls/state/electrical.h:du_pfd_ah_startup_cnt  as du_lwr_startup_cnt
src/fbw/schedule.h:startup_seconds  the second module's start-up, counted once a real cycle; a count the laws compare
src/fbw/schedule.h:settle_seconds  the settling after a reposition, counted once a real cycle like startup_seconds
src/fbw/laws/state.h:trim_hold_secs  the stabiliser's hold, a law's state taken over the Span it is handed
src/fbw/inputs/flight_controls.cpp:trim_sound_holdoff  the trim sound's hold-off, in key presses against the cycle's steps
src/fbw/schedule.h:real_time  the spans of a ring's steps before it has any: an eighteenth each, as at real time
EOF
)

bare='(int|double|float|long|short|unsigned|(std::)?u?int(8|16|32|64)_t|(std::)?size_t)'
declared="(${bare}|PerSide<${bare}>|std::array<${bare},[[:space:]]*[A-Za-z0-9_:]+>)"
timer_name='[a-z][a-z0-9_]*(_timer|_countdown|_seconds|secs|_time|_delay|_holdoff|_hold|_timeout|_frames|_counter|_cnt|_passes|_steps|_ticks|_ring|_history|_samples|_sum|_sums)'
found=$(grep -rnoE --include='*.h' --include='*.cpp' \
  "^[[:space:]]*((static|inline|mutable)[[:space:]]+)*${declared}[[:space:]]+${timer_name}[[:space:]]*(=|;|\{|\[)" src |
  grep -v '^src/host/' |
  sed -E "s/^([^:]+):[0-9]+:.*[[:space:]](${timer_name})[[:space:]]*[=;{[]\$/\1:\2/" | sort -u)

failures=0
while read -r place; do
  [[ -z "$place" ]] && continue
  if ! grep -qx -- "$place" <<<"$(cut -d' ' -f1 <<<"$exceptions")"; then
    echo "$place is a timer, count, ring or sum declared as a bare number: give it its clock (support/clocks.h)" >&2
    failures=$((failures + 1))
  fi
done <<<"$found"

while read -r place _; do
  if ! grep -qx -- "$place" <<<"$found"; then
    echo "$place is listed as an exception in $0 but is no longer declared so: take it off the list" >&2
    failures=$((failures + 1))
  fi
done <<<"$exceptions"

exit $((failures > 0))
