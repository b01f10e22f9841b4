#!/usr/bin/env bash
# Fails when a timer, countdown, count, ring or sum of either module is kept as a bare number. What measures time says
# its clock in its type (support/clocks.h), so that a reader sees it and the compiler keeps the clocks apart:
# `SimSeconds`, `SimCountdown` or `SimStopwatch` for the aircraft and its world, `RealSeconds`, `RealCountdown` or
# `RealStopwatch` for what serves only the crew's eye and ear, `Frames` for drawing; a ring or an average over time is
# a type that takes each sample's time (as `SlotRingAverage` and `SimulatedMean` do).
#
# Taken for one is a declaration of a bare number (`int`, `double`, `float`, `unsigned`, `long long`, `size_t`,
# `std::int64_t` and the like), or of an array, `std::vector`, `std::deque`, `std::list`, `std::optional` or
# `PerSide` of them, or a C array, that is kept from one frame to the next (at namespace or class scope, or `static`),
# with any of `static`, `inline`, `constexpr`, `const`, `mutable` before it, each name of a list (`int a = 0, b = 0;`),
# initialised by `=`, braces or parentheses, in any .h, .hpp, .cpp, .cc or .cxx file, when its name says so:
# - a word of it (split at `_`, or a constant's `kCamelCase` at its capitals) is a time, a count of passes or a ring or
#   sum: timer, countdown, seconds, secs, sec, time, delay, holdoff, timeout, wait, since, frames, counter, cnt,
#   passes, steps, ticks, blink, flash, ring, history, hist, samples, sum, integ, integral, filter, lag (and plurals);
# - it ends in `_s` or `_ms`, or in `_hold` or `Hold` after another word;
# - a variable's name counts (`count`, after another word) anything but things that no clock paces: pages, lines,
#   legs, cells, doors, messages, targets, items, points, waypoints, characters, bytes, rows, columns, entries, files,
#   words, digits.
# Not taken are a constant that is a rate (`kTicksPerSecond`: a word `per`), and a name that ends in a unit that is
# no time (`_ft`, `_nm`, `_kt`, `_deg`, ... or `Ft`, `Nm`, ...) or in a limit or gain (`_limit`, `_gain`). What no name
# can tell (`elapsed`, `hold`) is left to the flights that compare the rates.
#
# The exceptions below say why each is none of them, or which clock it keeps and why a bare number serves. The check
# fails too when an exception no longer happens, so that the list stays true. The stand-in (src/host) models the host
# and is not checked.
#
#   check_clocks.sh            checks src
#   check_clocks.sh --list DIR prints FILE:LINE:NAME for each such declaration in DIR, exceptions or not
set -euo pipefail
cd "$(dirname "$0")/.."

# The declarations, as FILE:LINE:NAME.
list_declarations() {
  # shellcheck disable=SC2016 # the program is awk's
  find "$@" -path src/host -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
    -o -name '*.cxx' \) -print | LC_ALL=C sort | xargs -r awk '
function words_of(name,    w, n, i, out, s) {
  s = name
  if (s ~ /^k[A-Z]/) {
    s = substr(s, 2)
    gsub(/[A-Z]/, "_&", s)
    s = tolower(substr(s, 2))
  }
  n = split(s, w, "_")
  out = " "
  for (i = 1; i <= n; i++) if (w[i] != "") out = out w[i] " "
  return out
}
function is_timer(name,    ws, constant) {
  constant = name ~ /^k[A-Z]/
  ws = words_of(name)
  if (constant && ws ~ / per /) return 0
  if (ws ~ / (ft|nm|kt|kts|deg|degrees|fpm|lb|lbs|kg|gal|psi|pct|px|hz|limit|limits|gain|gains) $/) return 0
  if (ws ~ / (timer|timers|countdown|countdowns|seconds|secs|sec|time|delay|delays|holdoff|holdoffs|timeout|timeouts|wait|waits|since|frames|counter|counters|cnt|passes|steps|ticks|blink|blinks|flash|flashes|ring|rings|history|hist|samples|sum|sums|integ|integral|integrals|filter|filters|lag|lags) /) return 1
  if (name ~ /[a-z0-9]_m?s$/) return 1
  if (name ~ /[a-z0-9]_hold$/ || name ~ /[a-z0-9]Hold$/) return 1
  if (!constant && ws ~ / [a-z0-9]+ (.* )?(count|counts) / && ws !~ / (page|pages|line|lines|leg|legs|cell|cells|door|doors|message|messages|caution|cautions|advisory|advisories|warning|warnings|memo|memos|target|targets|item|items|point|points|waypoint|waypoints|char|chars|byte|bytes|row|rows|column|columns|entry|entries|file|files|word|words|digit|digits) /) return 1
  return 0
}
function check(rest,    depth, n, part, params, i, c, p, d, name, after, inner) {
  # The declarators, split at the commas outside brackets. A line that closes a bracket that it did not open is part
  # of a parameter list.
  depth = 0; n = 0; part = ""; params = 0
  for (i = 1; i <= length(rest); i++) {
    c = substr(rest, i, 1)
    if (c ~ /[\(\{\[<]/) depth++
    else if (c ~ /[\)\}\]>]/) { depth--; if (depth < 0) { params = 1; break } }
    if (c == "," && depth == 0) { parts[++n] = part; part = ""; continue }
    if (c == ";" && depth == 0) break
    part = part c
  }
  if (params) return
  parts[++n] = part
  for (p = 1; p <= n; p++) {
    d = parts[p]
    sub(/^[ \t*&]+/, "", d)
    if (!match(d, /^[A-Za-z_][A-Za-z0-9_]*/)) continue
    name = substr(d, 1, RLENGTH)
    after = substr(d, RLENGTH + 1)
    sub(/^[ \t]+/, "", after)
    if (after != "" && after !~ /^[=\{\[\(]/) continue
    # A function is declared with its parameters, or none; a variable is initialised with a value.
    if (after ~ /^\(/) {
      inner = after
      sub(/^\([ \t]*/, "", inner)
      if (inner ~ /^\)/ || inner ~ /^(const[ \t]|[A-Z][A-Za-z0-9_:<>]*[ \t&*]|(bool|char|short|int|long|float|double|unsigned|signed|size_t|std::)[^,)]*[ \t&*][A-Za-z_])/) continue
    }
    if ((name ~ /^[a-z][a-z0-9_]*$/ || name ~ /^k[A-Z][A-Za-z0-9]*$/) && is_timer(name)) print FILENAME ":" FNR ":" name
  }
}
BEGIN {
  bare = "(((unsigned|signed|long|short)[ \t]+)*(int|long|short|double|float|char|unsigned|signed)|(std::)?u?int(8|16|32|64)_t|(std::)?u?int_(fast|least)(8|16|32|64)_t|(std::)?size_t|(std::)?ptrdiff_t)"
  container = "((std::)?(array|vector|deque|list|optional)|PerSide)<[ \t]*" bare "[ \t]*(,[^>]*)?>"
  quals = "((static|inline|mutable|constexpr|constinit|const|thread_local|volatile|extern)[ \t]+)*"
  decl = "^[ \t]*" quals "(" container "|" bare ")[ \t]+"
}
FNR == 1 { functions = 0; top = 0; statement = ""; in_comment = 0 }
{
  line = $0
  if (in_comment) { if (sub(/^.*\*\//, "", line)) in_comment = 0; else next }
  gsub(/\/\*.*\*\//, "", line)
  if (sub(/\/\*.*/, "", line)) in_comment = 1
  sub(/\/\/.*/, "", line)
  gsub(/\047([^\047\\]|\\.)\047/, "0", line)
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  if (line ~ /^[ \t]*#/) next
  # Kept from frame to frame: at namespace or class scope, or static.
  kept = functions == 0 || line ~ /^[ \t]*((inline|constexpr|const|thread_local)[ \t]+)*static[ \t]/ || line ~ /^[ \t]*thread_local[ \t]/
  if (kept && match(line, decl)) check(substr(line, RLENGTH + 1))
  # The braces that the line opens and closes: a namespace, a class, or else a body or an initialiser.
  for (i = 1; i <= length(line); i++) {
    c = substr(line, i, 1)
    if (c == "{") {
      if (statement ~ /(^|[^A-Za-z0-9_])(namespace|extern)([^A-Za-z0-9_]|$)/) kind = "n"
      else if (statement ~ /(^|[^A-Za-z0-9_])(struct|class|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^()=]*$/ && statement !~ /(^|[^A-Za-z0-9_])enum[ \t]/) kind = "c"
      else kind = "f"
      stack[++top] = kind
      if (kind == "f") functions++
      statement = ""
    } else if (c == "}") {
      if (top > 0) { if (stack[top] == "f") functions--; top-- }
      statement = ""
    } else if (c == ";") statement = ""
    else statement = statement c
  }
  statement = statement " "
}'
}

if [[ "${1:-}" == --list ]]; then
  list_declarations "${2:?check_clocks.sh --list DIR}"
  exit 0
fi

# file:name  reason
exceptions=$(
  cat <<'EOF2'
src/route/state.h:leg_time  a leg's predicted minutes, from its distance and speed: a prediction, not a timer
src/displays/nd/layers/predictions.cpp:from_seconds  how far ahead the trend vector's arc begins: a prediction
src/displays/nd/layers/predictions.cpp:to_seconds  how far ahead it ends
src/displays/instruments/flight/altitude_tape.cpp:kTrendSeconds  how far ahead the altitude trend points: a prediction
src/displays/nd/terrain/look_ahead.cpp:kCautionSeconds  how far ahead the terrain caution looks: a prediction
src/displays/nd/terrain/look_ahead.cpp:kWarningSeconds  how far ahead the terrain warning looks
src/displays/nd/terrain/look_ahead.cpp:seconds  a look-ahead's reach, from kCautionSeconds or kWarningSeconds
src/fmc/execution.cpp:kInterceptSeconds  the flight time to an intercept, for its distance: a prediction
src/fmc/lnav/turns.cpp:kFlyOverLeadSeconds  the flight time before a fly-over point that a turn begins: a distance
src/fmc/guidance_state.h:kTimeNotRecorded  the mark of a passage time not yet recorded, not a length
src/panels/tcas/threats.cpp:kLookAheadSeconds  how far ahead the traffic's closest approach is sought: a prediction
src/panels/tcas/threats.cpp:kNeverSeconds  the closest approach's time when the traffic does not close
src/controls/state/autoflight.h:v_s  the V/S mode's selected vertical speed, feet a minute
src/displays/nd/vsd/vsd.cpp:distance_ticks  the marks along the vertical situation display's scale
src/panels/tcas/state.h:tcas_target_cnt  the targets in the traffic table
src/efb/bezel/screen_mouse.cpp:press_count  the presses of a gesture, with the host's repeats: a count of presses
src/efb/dispatch/pax_statistics.cpp:destination_sum_  a sum of the load factors of a destination's rows
src/fmc/predictions/fuel_burn.cpp:sum_  a sum of predicted fuel figures, for their mean
src/platform/sound.h:samples  a sound's bytes of PCM
src/datalink/reminders.cpp:kTimeEntryLength  the characters of a time typed on the CDU
src/datalink/weather/network_files.cpp:kLongestTimeoutSeconds  the user's wall clock for a download, which no frame paces
src/fmc/tick/host_commands.cpp:kRateTipSeconds  the length of the host's tip, in the unit that the host asks for
src/fbw/autoflight/lateral/final_course.cpp:integral  a law's gain on its sum, in a table of gains
src/fbw/autoflight/vertical/pitch_commands.cpp:integral  a law's gain on its sum, in a table of gains
src/fbw/autoflight/vertical/vnav.cpp:integral  a law's gain on its sum, in a table of gains
src/fbw/thrust/throttles.cpp:integral  a law's gain on its sum, in a table of gains
src/fbw/laws/state.h:pitch_integ  a law's sum, taken over the Span that the law is handed (Span::OverRuns)
src/fbw/laws/state.h:roll_integ  as pitch_integ
src/fbw/laws/state.h:yaw_integ  as pitch_integ
src/fbw/laws/pitch_law.cpp:sum  pitch_integ as a run of the law leaves it, for the command of that run
src/fbw/autoflight/state.h:loc_dev_integral  as pitch_integ
src/fbw/autoflight/state.h:vs_integ  as pitch_integ
src/fbw/autoflight/state.h:spd_integ  as pitch_integ
src/fbw/autoflight/state.h:alt_integ  as pitch_integ
src/fbw/autoflight/vertical/vnav.cpp:vpath_dev_integ  as pitch_integ
src/controls/systems/exchange/indications.cpp:airspeed_history_mean  a lag over the frame's simulated time (LagShare)
src/support/frame_clock.h:kLongestFrameTicks  the host's ticks that a frame counts at most, of which FrameTime is made
src/support/frame_clock.h:ticks  the frame's ticks, of which its seconds on both clocks are made (FrameTime)
src/support/frame_clock.h:last_counter_  the host's tick counter as the last frame read it
src/support/host_pace.h:kKeptUpTicks  the host's ticks over which it is judged to keep up
src/fbw/cycle.h:kTicksOfTheRingingFrame  the host's ticks a frame at which the pitch loop rings: which frames, not how long
src/support/host_pace.h:ticks_  the ticks of the newest frames, from which the host's pace is judged
src/fbw/schedule.h:ticks_flown  the steps passed since the start, by which the laws find the time since their run
src/fmc/step.cpp:steps_owed  the guidance steps of real time still to come before a waypoint passes: when, not how long
src/fbw/schedule.h:samples_  a ring's samples, which it weighs by the time that each step covered
src/common/flight_data.h:frame_counter_36  the slot of the two-second cycle, moved on by the ticks: when, not how long
src/displays/instruments/flight/instrument.cpp:kFlashOnSlots  the slots of the cycle of 18 ticks in which a flash is on
src/displays/nd/map/symbol_parts.h:kBoldPasses  the strokes that draw a bold symbol: drawing
src/displays/nd/state.h:kRadarShapingPasses  the weather radar's shaping passes: drawing
src/displays/nd/state.h:l2_wxr_sh_upd_cnt  the shaping passes run on the radar's layer 2: drawing
src/displays/nd/terrain/samples.cpp:kSpreadOverTicks  the passes over which the terrain's samples are spread: drawing
src/displays/nd/terrain/samples.cpp:ticks  as kSpreadOverTicks
src/displays/nd/terrain/samples.cpp:spread_ticks_left  as kSpreadOverTicks
src/displays/nd/terrain/samples.h:kSteps  the terrain grid's lines of samples ahead
src/displays/give_way_check.cpp:entries_since_radar_layout  the module's entries, for the check that passes give way
src/core/gauges/display_gauge.cpp:rest_seconds_  the render thread's rest between passes, in the user's own time
src/platform/aircraft.h:frames_  the frames open on the aircraft's readings, nested: no time
src/controls/systems/flight/surveillance.cpp:wxr_feed_counter  real seconds between the radar pictures asked of the host
src/controls/systems/flight/surveillance.cpp:kSecondsBetweenFeeds  as wxr_feed_counter
src/controls/systems/flight/route_upkeep.cpp:autosave_counter  real seconds between saves of the flight, for the user
src/controls/systems/flight/route_upkeep.cpp:kSecondsBetweenSaves  as autosave_counter
src/controls/state/electrical.h:du_lwr_startup_cnt  simulated seconds of the units' warm-up, stored in the panel state
src/controls/state/electrical.h:du_cib_startup_cnt  as du_lwr_startup_cnt, and read by the second module as a number
src/controls/state/electrical.h:du_pfd_ah_startup_cnt  as du_lwr_startup_cnt
src/controls/state/engines.h:fire_test_count  the fire test's count: up at each look that finds it held, down each real tick
src/controls/poller/overhead.cpp:kFireTestTicks  the count at which fire_test_count starts
src/controls/systems/timers.cpp:kFireTestLongestHold  the count past which fire_test_count ends the test
src/controls/systems/aircraft/apu.cpp:kStartSteps  the APU's start in eighteenths of a simulated second (SimEighteenths)
src/fbw/schedule.h:startup_seconds  the second module's start-up, counted once a real cycle; a count the laws compare
src/fbw/schedule.h:settle_seconds  the settling after a reposition, counted once a real cycle like startup_seconds
src/fbw/start_up.cpp:kSettledSeconds  the count of settle_seconds at which the settling ends
src/fbw/inputs/brakes.cpp:kPowerKnownAfterSeconds  a count of startup_seconds
src/fbw/laws/speed_envelope.cpp:kTakenOutrightSeconds  a count of settle_seconds
src/fbw/autoflight/state.h:knob_count  the knobs' clicks in the last half of a real cycle
src/fbw/inputs/flight_controls.cpp:trim_sound_holdoff  the trim sound's hold-off, in key presses against the cycle's steps
src/fbw/sounds/flight_deck_sounds.cpp:battery_hum_count  real seconds of the hum, counted once a cycle: what is heard
src/fbw/sounds/flight_deck_sounds.cpp:fan_count  real seconds of the equipment fans, counted once a cycle
src/fbw/sounds/flight_deck_sounds.cpp:recirc_count  real seconds of a recirculation fan, counted once a cycle
src/fbw/sounds/system_sounds.cpp:gear_drag_count  real seconds of the gear's drag sound, counted once a cycle
src/fbw/sounds/system_sounds.cpp:kHydPumpSpinUpSeconds  real seconds of demand before the cabin pump is heard, as fan_count
EOF2
)

found=$(list_declarations src | sed -E 's/^([^:]+):[0-9]+:/\1:/' | LC_ALL=C sort -u)

failures=0
while read -r place; do
  [[ -z "$place" ]] && continue
  if ! grep -qx -- "$place" <<<"$(cut -d' ' -f1 <<<"$exceptions")"; then
    echo "$place is a timer, count, ring or sum kept as a bare number: give it its clock (support/clocks.h)" >&2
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
