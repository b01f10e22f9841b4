#include "bench/compare_rates/runs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "fixture/folders.h"
#include "fixture/rig.h"
#include "host/script/script.h"
#include "support/files.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::bench {
namespace {

// What the aircraft itself does, beside what the modules publish: the measure of how far the flight at a rate is from
// the flight at real time before any module is to blame.
constexpr const char* kAircraftValues[] = {"sim.altitude", "sim.airspeed", "sim.ground_speed"};

// The cabin at the cruise: the aircraft frozen at FL350, its packs on, while the cabin climbs to its schedule.
constexpr const char* kAtAltitude = R"(set sim.altitude 35000
set sim.airspeed 280
set sim.vertical_speed 0
set sim.gear 0
set sim.parking_brake 0
wait 2
)";

constexpr const char* kToTheGlideSlope = R"(include parts/seattle-portland-preparation.flight
include parts/seattle-portland-climb.flight
include parts/seattle-portland-arrival.flight
)";

// The README's first flight to the arrival, cleared to hold at HOCKN and the hold executed, to a minute before the fix
// on VNAV's path down to its 7000 ft.
constexpr const char* kToTheHold = R"(include parts/first-flight-to-the-cruise.flight
cdu capt LEGS
expect-text du5 "HOCKN"
cdu capt HOLD 6L
expect-text du5 "HOLD AT"
cdu capt 2L 6L
expect-text du5 "HOLD AT"
cdu capt EXEC
expect ZX_FMC_EXEC_L_Annun == 0 within 2
cdu fo HOLD
expect-text du5 "RTE HOLD"
expect-text du5 "HOCKN"
expect sim.altitude < 8800 within 900
)";

// The entry at HOCKN, inbound on 090 and turning right, and one whole lap: outbound on 270, inbound again and over
// the fix into the next turn, level at the hold's 7000 ft on VNAV PTH.
constexpr const char* kHold = R"(expect-text du1 "VNAV PTH"
expect-text du5 "EXIT HOLD>" within 120
expect sim.heading > 265 within 120
expect sim.heading < 95 within 150
expect sim.altitude > 6800
expect sim.altitude < 7200
expect sim.heading > 100 within 150
expect sim.altitude > 6800
expect sim.altitude < 7200
expect-text du1 "VNAV PTH"
expect-text du5 "EXIT HOLD>"
include parts/no-alerts.flight
)";

// Seattle to Portland's takeoff and climb on LNAV and VNAV, to 7000 ft.
constexpr const char* kToTheClimb = R"(include parts/seattle-portland-preparation.flight
include parts/takeoff-roll.flight
expect sim.altitude > 7000 within 300
)";

// The climb on to the cruise: through 10,000 ft, where the climb's speed rises, over ALDER's turn, the level-off at
// FL190 and the cruise's speed taken there, then level on LNAV down J1 and into the turn at BTG towards HOCKN.
constexpr const char* kClimbAndCruise = R"(expect sim.altitude > 10000 within 200
expect sim.airspeed > 300 within 120
expect sim.altitude > 18950 within 500
expect-text du1 "VNAV PTH" within 60
expect sim.heading < 150 within 600
expect sim.heading < 100 within 120
expect sim.altitude > 18900
expect sim.altitude < 19100
expect-text du1 "VNAV PTH"
include parts/no-alerts.flight
)";

// The README's first flight to the cruise at FL190, the altitude for the descent set and the approach's flaps chosen
// as soon as it is level, some two minutes before the top of descent.
constexpr const char* kToTheCruise = R"(include parts/first-flight-to-the-cruise.flight
cdu capt INIT_REF
expect-text du5 "APPROACH REF"
cdu capt 3R 4R
)";

// The cruise to the top of descent and VNAV PTH's path down from it to 15,000 ft. It ends above the slow-down for
// 10,000 ft: the FMC slows when the momentary vertical speed would bring the aircraft to 10,000 ft within 15 NM, which
// on the path's swings of vertical speed comes at the bottom of one swing; a swing a few per cent shallower at a rate
// moves it to the next, some 25 s away, and from there the flights are not the same flight to compare.
constexpr const char* kDescent = R"(expect-text du1 "VNAV PTH" within 60
expect sim.altitude > 18900
expect sim.vertical_speed < -500 within 300
expect-text du1 "VNAV PTH"
expect sim.altitude < 15000 within 300
expect-text du1 "VNAV PTH"
include parts/no-alerts.flight
)";

// The README's first flight from the cruise, APPROACH REF's flaps 30 chosen, the local setting back below the
// transition level, to 7,000 ft on VNAV's path down the arrival.
constexpr const char* kToTheApproach = R"(include parts/first-flight-to-the-cruise.flight
cdu capt INIT_REF
expect-text du5 "APPROACH REF"
cdu capt 3R 4R
expect sim.altitude < 17500 within 1500
click DSP_CAPT 248 77
expect-no-text du1 "STD" within 2
expect sim.altitude < 7000 within 900
)";

// The MCP's own modes by hand, from the climb through 7,000 ft on LNAV and VNAV: HDG SEL some 80 degrees off the
// route, FLCH to 13,000 ft with the speed knob to 280 kt, the altitude knob to 15,000 ft before 13,000 is reached, back
// onto LNAV, the level-off; V/S on the wheel to 17,000 ft; FLCH towards 23,000 ft and ALT HOLD pressed on the way,
// far enough below it that ALT holds where it was pressed; the speed window to Mach, the Mach knob, and back to IAS.
// The button only turns the window over to the host's Mach, which stands where it was last dialled: it is dialled to
// the speed's Mach first.
constexpr const char* kMcpModes = R"(at 5 event DialHeading 240
at 8 event HeadingSelectKey
expect ap_lat_mode == 3 within 2
expect sim.heading > 235 within 60
at 60 event DialAltitude 13000
at 64 event FlchKey
expect ap_vert_mode == 4 within 2
expect-text du1 "FLCH" within 2 + 1 real
at 75 event DialSpeed 280
at 100 event DialAltitude 15000
at 120 event LnavKey
expect ap_lat_mode == 6 within 2
expect sim.altitude > 14900 within 200
wait 30
expect sim.altitude > 14900
expect sim.altitude < 15100
at 270 event DialAltitude 17000
at 274 event VsKey
expect ap_vert_mode == 2 within 2
at 278 event DialClimbRate 1500
at 300 event DialClimbRateDown
at 304 event DialClimbRateDown
expect sim.altitude > 16900 within 150
wait 20
expect sim.altitude > 16900
expect sim.altitude < 17100
at 420 event DialAltitude 23000
at 424 event FlchKey
expect sim.altitude > 17400 within 25
at 450 event AltitudeHoldKey
expect ap_vert_mode == 1 within 2
wait 20
expect sim.altitude > 17300
expect sim.altitude < 17900
at 476 event DialMach 60
at 480 event IasMachKey
expect zx_mach_status == 1 within 2
at 500 event DialMachUp
at 504 event DialMachUp
at 540 event IasMachKey
expect zx_mach_status == 0 within 2
at 560 event DialSpeed 290
wait 40
expect sim.altitude > 17300
expect sim.altitude < 17900
expect sim.airspeed > 270
include parts/no-alerts.flight
)";

// The pilot's actions come "at" the same simulated moments at every rate (see AtTheMoment), where a script for the
// crew waits on the aircraft: the moments are where the aircraft is at real time. Real time gives those that wait on
// the modules' step a host's frame late to be compared with it (Host::InputDelayTicks); "straight" marks those that the
// modules pass on to the aircraft from their handlers as the host hands them over, before it flies the frame: the
// parking brake, the gear lever and the thrust levers by hand reach the aircraft at the moment on every host.

// The takeoff by hand as the scenarios fly it: TO/GA, the rotation, the gear, the autopilot above 450 ft, the flaps up.
constexpr const char* kTakeoff = R"(at 0 straight event PARKING_BRAKES
at 1 event GoAroundKey
expect-text du1 "THR REF" within 1 + 1 real
expect-sound "80Kts" within 40
expect-text du1 "HOLD" within 1 + 1 real
expect sim.airspeed > 140 within 30
at 37 event AXIS_ELEVATOR_SET -11000
expect sim.on_ground == 0 within 8
at 42 event AXIS_ELEVATOR_SET 0
at 45 straight event GEAR_UP
expect sim.radio_altitude > 450 within 25
at 53 click AP_MCP 37 52
expect ZX_ap_master_l == 1 within 1
expect ap_lat_mode == 6 within 5
expect-text du1 "VNAV SPD" within 4 + 1 real
expect sim.airspeed > 185 within 180
at 98 event FLAPS_DECR
expect sim.airspeed > 205 within 90
at 112 event FLAPS_UP
expect sim.altitude > 5000 within 300
)";

// The levers by hand, with the autothrottle off: full thrust from the brake release, and closed at 100 kt.
constexpr const char* kRejectedTakeoff = R"(set at_armed_left 0
set at_armed_right 0
at 0 straight event PARKING_BRAKES
at 1 straight event THROTTLE_SET 15000
expect sim.airspeed > 98 within 60
at 21 straight event AXIS_THROTTLE_SET -16383
expect sim.ground_speed < 1 within 90
wait 60
)";

// The circuit's final on the ILS to 16L, the autopilot and autothrottle on, ending in the steady descent some 180 ft
// above the TO/GA, so that the rate is set on a steady approach.
constexpr const char* kOnFinal = R"(set sim.frozen 0
include parts/circuit-to-final.flight
expect sim.radio_altitude < 500 within 120
)";

// The go-around on the autopilot: TO/GA a little above 300 ft, the gear up once climbing, the climb to the MCP's
// 3,500 ft and the level-off there.
constexpr const char* kGoAround = R"(at 8 event GoAroundKey
expect ap_vert_mode == 12 within 1 + 1 real
expect-text du1 "TO/GA" within 2 + 1 real
expect sim.vertical_speed > 1000 within 15
expect sim.on_ground == 0
at 24 straight event GEAR_UP
expect ap_vert_mode == 1 within 120
wait 40
expect ZX_ap_master_l == 1
expect sim.altitude > 3400
expect sim.altitude < 3600
)";

// The approach to 28L from 7,000 ft: VNAV slowing down the arrival, the flaps called as the speed comes down past the
// FMC's marks for them on the tape (1 at 4,500 ft, 5 at 3,500 ft), APP on the turn onto the intercept, the localizer's
// capture, the gear, flaps 20 and the speedbrake armed, the glide slope's capture, the MCP's speed to VREF plus five
// and flaps 30 once below 165 kt, to 1,500 ft above the ground.
constexpr const char* kApproach = R"(expect-text du1 "VNAV PTH"
expect sim.altitude < 4600 within 200
at 181 event FLAPS_INCR
expect sim.flap_angle == 1 within 30
expect sim.altitude < 3600 within 120
at 267 event FLAPS_INCR
expect sim.heading > 235 within 30
expect-text du1 "IJMJ"
at 276 click MCP 747 157
expect ap_lat_mode == 7 within 90
at 344 straight event GEAR_DOWN
at 347 event FLAPS_INCR
at 352 event FLAPS_INCR
at 357 event SPOILERS_ARM_TOGGLE
expect ap_vert_mode == 10 within 150
expect-text du1 "G/S"
expect sim.mcp_speed == 170 within 8
at 464 click MCP 156 45 right
at 468 click MCP 156 45 right
at 472 click MCP 156 45
at 476 click MCP 156 45
expect sim.mcp_speed == 148
expect sim.airspeed < 165 within 30
at 488 event FLAPS_DOWN
expect sim.flap_angle >= 30 within 30
expect sim.radio_altitude < 1500 within 60
include parts/no-alerts.flight
)";

// On the ground with the brake set: into reverse at idle, one key a moment, and out again.
constexpr const char* kReverse = R"(at 5 straight event THROTTLE_DECR
at 7 straight event THROTTLE_DECR
at 10 straight event THROTTLE_DECR
at 13 straight event THROTTLE_DECR
at 15 straight event THROTTLE_DECR
at 30 straight event AXIS_THROTTLE_SET -16383
wait 15
)";

// Level at FL190 on the first flight's cruise, the autopilot and then the autothrottle let go, and flown by hand: the
// wheel into a right turn of some 17 degrees and centred, the bank held hands off, the wheel out of it again; the
// column a little forward and let go, the path held and trimmed for; the thrust keys, one press a moment, up three
// times, down five and up twice.
constexpr const char* kHandsOff = R"(at 3 event ApOffKey
at 10 event ApOffKey
expect ZX_ap_master_l == 0
at 16 event AtDropKey
expect at_mode == 0 within 1 + 1 real
at 21 set at_armed_left 0
at 21 set at_armed_right 0
at 30 event AXIS_AILERONS_SET -4500
at 35 event AXIS_AILERONS_SET 0
expect sim.bank > 12 within 5
wait 20
expect sim.bank > 12
at 85 event AXIS_AILERONS_SET 4500
at 90 event AXIS_AILERONS_SET 0
at 120 event AXIS_ELEVATOR_SET 3000
at 125 event AXIS_ELEVATOR_SET 0
at 160 straight event THROTTLE_INCR
at 163 straight event THROTTLE_INCR
at 166 straight event THROTTLE_INCR
at 200 straight event THROTTLE_DECR
at 203 straight event THROTTLE_DECR
at 206 straight event THROTTLE_DECR
at 209 straight event THROTTLE_DECR
at 212 straight event THROTTLE_DECR
at 250 straight event THROTTLE_INCR
at 253 straight event THROTTLE_INCR
wait 50
expect ZX_ap_master_l == 0
expect at_mode == 0
)";

// After the landing, on the ground with the landing flaps out and the levers by hand: the taxi in on the levers, the
// tiller and the brakes, the flaps up, the APU started, the stop at the gate and the parking brake, the engines cut
// off, the hydraulic and fuel pumps and the packs off, the APU off through its cool-down, and the battery off.
constexpr const char* kLanded = R"(set sim.frozen 0
set at_armed_left 0
set at_armed_right 0
event FLAPS_DOWN
expect sim.flap_angle > 29 within 120
wait 2
)";

constexpr const char* kToTheGate = R"(at 0 straight event PARKING_BRAKES
at 3 straight event THROTTLE_SET 4000
expect sim.ground_speed > 5 within 16
at 16 straight event AXIS_THROTTLE_SET -16383
at 18 event FLAPS_UP
at 21 straight event AXIS_RUDDER_SET 8000
at 30 straight event AXIS_RUDDER_SET 0
at 35 click OVERHEAD 457 1131 right
at 40 click OVERHEAD 457 1131 right
at 48 straight event AXIS_LEFT_BRAKE_SET -12000
at 50 straight event AXIS_RIGHT_BRAKE_SET -12000
at 53 straight event AXIS_LEFT_BRAKE_SET -16383
at 55 straight event AXIS_RIGHT_BRAKE_SET -16383
at 75 straight event AXIS_LEFT_BRAKE_SET 0
at 78 straight event AXIS_RIGHT_BRAKE_SET 0
expect sim.ground_speed < 0.5 within 12
at 90 straight event PARKING_BRAKES
at 93 straight event AXIS_LEFT_BRAKE_SET -16383
at 95 straight event AXIS_RIGHT_BRAKE_SET -16383
expect sim.flap_angle == 0
expect zx_apu_rpm > 100 within 20
at 112 click ENG_START 40 380
at 114 click ENG_START 140 380
expect sim.engine_left == 0 within 3
expect sim.engine_right == 0 within 3
at 130 set ZX_OH_ELEC_L_Switch 0
at 130 set ZX_OH_ELEC_C1_Switch 0
at 130 set ZX_OH_ELEC_C2_Switch 0
at 130 set ZX_OH_ELEC_R_Switch 0
at 132 set ZX_OH_LPUMP_FWD_Button 0
at 132 set ZX_OH_LPUMP_AFT_Button 0
at 132 set ZX_OH_RPUMP_FWD_Button 0
at 132 set ZX_OH_RPUMP_AFT_Button 0
at 138 set ZX_OH_AC_LPACK_Button 0
at 138 set ZX_OH_AC_RPACK_Button 0
at 150 click OVERHEAD 457 1131
expect sim.n2_left < 1 within 30
expect zx_apu_rpm == 0 within 100
expect power_level == 5 within 5
at 240 click OVERHEAD 328 1105
expect power_level == 0 within 10
wait 10
)";

const std::vector<Run> kRuns = {
    {"cold start", "from cold and dark: the battery, the APU to its power, the IRS aligning", true, "",
     "include parts/power-up.flight\nwait 20", true},
    {"engines start", "both engines started on the APU's air, then the APU off", true, "include parts/power-up.flight",
     "include parts/engine-start.flight\nwait 30", false},
    {"takeoff to 5,000 ft", "the takeoff from 16L by hand, the autopilot on, the flaps up, to 5,000 ft", true,
     "include parts/seattle-portland-preparation.flight", kTakeoff, true},
    {"rejected takeoff", "the levers by hand with RTO, closed at 100 kt, to a stop and a minute on", true,
     "include parts/seattle-portland-preparation.flight\nset auto_brake_switch -1\nwait 2", kRejectedTakeoff, false},
    {"landing", "the automatic landing on 28L at Portland from the glide slope's capture to a stop", true,
     kToTheGlideSlope, "include parts/autoland.flight\nwait 20", true},
    {"go-around", "TO/GA a little above 300 ft on the ILS to 16L, the gear up, the climb and level-off at 3,500 ft",
     false, kOnFinal, kGoAround, false},
    {"approach",
     "the approach to 28L from 7,000 ft: the flaps on the FMC's speeds, APP, the localizer and the glide slope, the "
     "gear, to 1,500 ft",
     true, kToTheApproach, kApproach, false},
    {"reverse", "held on the ground with the brake set, the levers into reverse and out", false, "set sim.frozen 0",
     kReverse, false},
    {"pressurisation", "held at FL350 with the packs on, the cabin climbing to its schedule", false, kAtAltitude,
     "wait 240", false},
    {"hold", "the entry into the hold at HOCKN on the arrival and one whole lap, level at 7000 ft", true, kToTheHold,
     kHold, false},
    {"climb and cruise",
     "the climb from 7,000 ft on LNAV and VNAV, the level-off at FL190 and level on J1 into the turn at BTG", true,
     kToTheClimb, kClimbAndCruise, false},
    {"descent", "the cruise at FL190 through the top of descent and VNAV PTH's path down to 15,000 ft", true,
     kToTheCruise, kDescent, false},
    {"mcp modes",
     "from the climb through 7,000 ft: HDG SEL and back onto LNAV, FLCH, the altitude knob climbing, V/S, ALT HOLD, "
     "the speed knob in IAS and Mach",
     true, kToTheClimb, kMcpModes, false},
    {"hands off",
     "level at FL190 with the autopilot and autothrottle off: a turn by the wheel held hands off, the column forward "
     "and let go, the thrust keys up and down",
     true, "include parts/first-flight-to-the-cruise.flight", kHandsOff, false},
    {"to the gate",
     "the taxi in and the flaps up, the APU started, the engines cut off at the gate, the APU off, then cold", false,
     kLanded, kToTheGate, false},
};

const std::vector<Host> kHosts = {{1, 18}, {16, 18}, {4, 6}, {2, 3}, {1, 3}};

std::string TextKey(const std::string& gauge, const sim::DrawnText& drawn) {
  std::string text = drawn.text;
  for (char& c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
  return Format("%s | %s | %02x%02x%02x", gauge.c_str(), text.c_str(), drawn.color.r, drawn.color.g, drawn.color.b);
}

// The servers draw their own readouts of the laws' and the guidance's sums for the developer, on no display of the
// flight deck: they follow the flight's path closely enough to differ in the second decimal at every rate.
bool IsServersReadout(const std::string& gauge) {
  return gauge == "SERVER" || gauge == "FBW_SERVER" || gauge == "DEBUG";
}

class Sampler {
 public:
  Sampler(test::Rig& rig, const Host& host, Flown& flown) : rig_(rig), host_(host), flown_(flown) {
    start_ = rig.Get("sim.seconds");
  }

  double Now() { return rig_.Get("sim.seconds") - start_; }

  void AfterFrame() { Take(Now()); }

 private:
  int Number(std::unordered_map<std::string, int>& numbers, std::vector<std::string>& names, const std::string& name) {
    const auto [at, added] = numbers.try_emplace(name, static_cast<int>(names.size()));
    if (added) names.push_back(name);
    return at->second;
  }

  void Take(double seconds) {
    Sample sample{seconds, {}, {}};
    const auto put = [&](const std::string& name, double value) {
      const int number = Number(name_numbers_, flown_.names, name);
      if (static_cast<int>(sample.values.size()) <= number)
        sample.values.resize(number + 1, std::numeric_limits<double>::quiet_NaN());
      sample.values[number] = value;
    };
    for (const auto& [name, value] : rig_.simulator().variables.All()) put(name, value);
    for (const char* name : kAircraftValues) put(name, rig_.Get(name));
    sim::Simulator& simulator = rig_.simulator();
    simulator.system.AwaitRenderPasses();
    std::set<int> texts;
    for (sim::PlacedGauge& placed : simulator.panel.gauges()) {
      if (IsServersReadout(placed.gauge().name)) continue;
      const int window = placed.placement().window;
      if (window != sim::kInCockpit && !simulator.panel.IsVisible(window)) continue;
      const std::string gauge =
          placed.placement().short_name.empty() ? placed.gauge().name : std::string(placed.placement().short_name);
      for (const sim::DrawnText& drawn : placed.Texts())
        texts.insert(Number(text_numbers_, flown_.texts, TextKey(gauge, drawn)));
    }
    sample.texts.assign(texts.begin(), texts.end());
    flown_.samples.push_back(std::move(sample));
  }

  test::Rig& rig_;
  const Host& host_;
  Flown& flown_;
  double start_ = 0;
  std::unordered_map<std::string, int> name_numbers_, text_numbers_;
};

// A click, a key, an entry or a switch set: what the pilot does, as against waiting for what the aircraft and the
// modules do, which is what is compared.
bool IsPilotsAction(std::string_view line) {
  const std::string_view verb = line.substr(0, line.find(' '));
  return verb == "click" || verb == "cdu" || verb == "event" || verb == "set";
}

// "at SECONDS [straight] LINE": the pilot's action at that simulated moment of the run, the same at every rate. An
// input that waits on the aircraft instead ("expect ..." and then a key) falls on the first frame after the aircraft
// gets there, which at 16x is up to a simulated second later, and the flights part before any module has acted.
struct TimedInput {
  double seconds;
  bool straight;  // passed on to the aircraft by the modules' handlers, as the host hands it over
  std::string_view line;
};

TimedInput ReadTimedInput(std::string_view words) {
  std::string_view rest = Trim(words.substr(3));
  std::size_t space = rest.find(' ');
  if (space == std::string_view::npos) throw std::runtime_error("a line \"at SECONDS\" without what is done then");
  TimedInput input{std::strtod(std::string(rest.substr(0, space)).c_str(), nullptr), false, {}};
  rest = Trim(rest.substr(space));
  if (rest.starts_with("straight ")) {
    input.straight = true;
    rest = Trim(rest.substr(9));
  }
  input.line = rest;
  return input;
}

// Waits for the input's moment, given late by the delay, and tells the moment as written: what follows the input is
// compared from there at every rate. A run whose line comes after its moment does not go as written.
double AtTheMoment(test::Rig& rig, std::string_view words, const TimedInput& input, int delay_ticks, Sampler& sampler) {
  const double moment = InputMoment(input.seconds, input.straight, delay_ticks);
  while (sampler.Now() < moment - 1e-6) rig.pilot().Frames(1);
  if (sampler.Now() > moment + 1e-6)
    throw std::runtime_error(
        Format("the run's line \"%s\" came %.2f s late", std::string(words).c_str(), sampler.Now() - moment));
  return InputMoment(input.seconds, true, 0);
}

// The lines of a script, with those of the scripts that it includes in their place.
void ReadLines(std::string_view script, const std::string& folder, std::vector<std::string>& lines) {
  for (const std::string_view line : SplitLines(script)) {
    const std::string_view words = Trim(line);
    if (words.empty() || words.starts_with('#')) continue;
    if (words.starts_with("include ")) {
      const std::string path = folder + "/" + std::string(Trim(words.substr(8)));
      ReadLines(ReadFile(path, kMegabyte).value_or(""), path.substr(0, path.rfind('/')), lines);
      continue;
    }
    lines.emplace_back(words);
  }
}

std::vector<std::string> LinesOf(std::string_view script) {
  std::vector<std::string> lines;
  ReadLines(script, test::SourceFolder() + "/scenarios", lines);
  return lines;
}

// Each line on its own, and the timed ones at their moments.
void FlyLines(test::Rig& rig, std::string_view script, int delay_ticks, Sampler& sampler, Flown& flown) {
  for (const std::string& line : LinesOf(script)) {
    std::string_view words = line;
    std::optional<double> moment;
    if (words.starts_with("at ")) {
      const TimedInput input = ReadTimedInput(words);
      moment = AtTheMoment(rig, words, input, delay_ticks, sampler);
      words = input.line;
    }
    if (IsPilotsAction(words)) flown.lines_begun.push_back(moment.value_or(sampler.Now()));
    rig.Run(words);
  }
}

}  // namespace

// The hosts' frames are 1, 16, 12 and 6 ticks long, so every 48 ticks all of them end together.
double MomentEveryHostReaches(double seconds) {
  int ticks = 1;
  for (const Host& host : kHosts) ticks = std::lcm(ticks, host.FrameTicks());
  const double common = 1.0 * ticks / kTicksPerSecond;
  return std::ceil(seconds / common - 1e-9) * common;
}

double InputMoment(double seconds, bool straight, int delay_ticks) {
  return MomentEveryHostReaches(seconds) + (straight ? 0 : 1.0 * delay_ticks / kTicksPerSecond);
}

bool Run::TimesInputsForTheStep() const {
  return std::ranges::any_of(LinesOf(during), [](const std::string& line) {
    return line.starts_with("at ") && !ReadTimedInput(line).straight;
  });
}

const std::vector<Run>& Runs() { return kRuns; }
const std::vector<Host>& Hosts() { return kHosts; }

std::string Host::Name() const { return Format("%gx, %d fps", rate, frames_per_second); }

std::vector<int> Host::LaterStartTicks() const {
  const int last = FrameTicks() - 1;
  if (last < 1) return {};
  std::set<int> ticks = {1, (last + 1) / 2, last};
  return {ticks.begin(), ticks.end()};
}

Flown Fly(const Run& run, const Host& host, int delay_ticks, int later_ticks) {
  Flown flown;
  test::Rig rig;
  if (run.cold) {
    rig.StartCold();
  } else {
    rig.Start();
  }
  if (run.cold) rig.Set("sim.frozen", 0);
  try {
    rig.Run(run.before);
  } catch (const std::exception& failed) {
    flown.failure = std::string("before the run: ") + failed.what();
    return flown;
  }
  rig.pilot().Frames(later_ticks);
  rig.simulator().SetFramesPerSecond(host.frames_per_second);
  rig.Set("sim.rate", host.rate);
  Sampler sampler(rig, host, flown);
  rig.pilot().after_tick = [&] { sampler.AfterFrame(); };
  try {
    FlyLines(rig, run.during, delay_ticks, sampler, flown);
  } catch (const std::exception& failed) {
    flown.failure = failed.what();
  }
  rig.pilot().after_tick = nullptr;
  return flown;
}

std::string Flown::Write() const {
  std::string text;
  if (!failure.empty()) text += "failure " + failure + "\n";
  for (const std::string& name : names) text += "name " + name + "\n";
  for (const std::string& key : texts) text += "text " + key + "\n";
  for (const double begun : lines_begun) text += Format("line %.17g\n", begun);
  for (const Sample& s : samples) {
    text += Format("at %.17g\nv", s.seconds);
    for (const double value : s.values) text += Format(" %.17g", value);
    text += "\nt";
    for (const int number : s.texts) text += Format(" %d", number);
    text += "\n";
  }
  return text;
}

Flown Flown::Read(const std::string& text) {
  Flown flown;
  for (const std::string_view view : SplitLines(text)) {
    const std::string line(view);
    if (line.starts_with("failure ")) {
      flown.failure = line.substr(8);
    } else if (line.starts_with("name ")) {
      flown.names.push_back(line.substr(5));
    } else if (line.starts_with("text ")) {
      flown.texts.push_back(line.substr(5));
    } else if (line.starts_with("line ")) {
      flown.lines_begun.push_back(std::strtod(line.c_str() + 5, nullptr));
    } else if (line.starts_with("at ")) {
      flown.samples.push_back({std::strtod(line.c_str() + 3, nullptr), {}, {}});
    } else if (line.starts_with("v") && !flown.samples.empty()) {
      const char* at = line.c_str() + 1;
      char* end = nullptr;
      for (double value = std::strtod(at, &end); end != at; value = std::strtod(at, &end)) {
        flown.samples.back().values.push_back(value);
        at = end;
      }
    } else if (line.starts_with("t") && !flown.samples.empty()) {
      const char* at = line.c_str() + 1;
      char* end = nullptr;
      for (long number = std::strtol(at, &end, 10); end != at; number = std::strtol(at, &end, 10)) {
        flown.samples.back().texts.push_back(static_cast<int>(number));
        at = end;
      }
    }
  }
  return flown;
}

}  // namespace k40::bench
