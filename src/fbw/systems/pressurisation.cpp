// The cabin's altitude and its two outflow valves, moved on every frame over the simulated time that it covers.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "fbw/cycle.h"
#include "fbw/laws/flaps.h"
#include "fbw/readers.h"
#include "fbw/systems/systems.h"
#include "interface/cabin.h"
#include "interface/overhead.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

// The cabin's altitude by the aircraft's, in feet.
constexpr Breakpoint kCabinSchedule[] = {{0, 0},        {5000, 600},   {10000, 1100}, {15000, 1500}, {20000, 1900},
                                         {25000, 2200}, {30000, 3500}, {35000, 5000}, {40000, 6000}, {45000, 6000}};
constexpr double kPsiPerFoot = 0.000268;
constexpr double kHighestPsi = 9.4;
constexpr double kFlyingAboveKt = 80;

struct OutflowValve {
  NamedVariable auto_button;
  NamedVariable manual_switch;
  NamedVariable percent_open;
  double closure = 0;   // percent closed, as commanded
  double position = 0;  // percent closed
};
OutflowValve ofv_fwd{kOutflowValveForwardButton, kOutflowValveForwardSwitchClicked, kCabinForwardOutflowValve};
OutflowValve ofv_aft{kOutflowValveAftButton, kOutflowValveAftSwitchClicked, kCabinAftOutflowValve};

double cabin_altitude = 0;    // feet
double cabin_rate = 0;        // feet a minute
double cabin_dp_command = 0;  // psi
double cabin_dp = 0;

// What the control reads of the aircraft at the end of a frame.
struct Air {
  double altitude = 0;  // indicated, feet
  double height = 0;    // above the ground, feet
  double knots = 0;     // indicated airspeed
};
std::optional<Air> air_before;  // at the end of the frame before
[[maybe_unused]] const bool kept =
    start_values.Keep(ofv_fwd, ofv_aft, cabin_altitude, cabin_rate, cabin_dp_command, cabin_dp, air_before);

Air ReadAir() { return {ReadIndicatedAltitude(), ReadHeightOverGroundFeet(), ReadIndicatedAirspeed()}; }

// The aircraft `share` of the way through the frame, taken on a straight line between the frame's two readings: at
// the frame's end, exactly the end's.
Air Between(const Air& from, const Air& to, double share) {
  const auto at = [share](double a, double b) { return a * (1 - share) + b * share; };
  return {at(from.altitude, to.altitude), at(from.height, to.height), at(from.knots, to.knots)};
}

constexpr double kUnpressurisedBelowFt = 3000;
constexpr double kValvesOnTheGroundBelowFt = 15;

// What the control goes by over a part of the frame: the aircraft's altitude at the part's end, and on which side of
// each of its thresholds the aircraft was within it.
struct Reading {
  double altitude;  // indicated, feet
  bool flying;      // above 80 kt
  bool near_field;  // below 3,000 ft above the ground, where the cabin stays at the aircraft's altitude
  bool on_ground;   // at 15 ft or below, where the valves take their setting for the ground
};

Reading ReadingOf(const Air& end, const Air& within) {
  return {end.altitude, within.knots > kFlyingAboveKt, within.height < kUnpressurisedBelowFt,
          within.height <= kValvesOnTheGroundBelowFt};
}

bool IsManual(const OutflowValve& valve) { return ReadNamed(valve.auto_button) == 0; }
bool IsPackOn() { return ReadNamed(kAcLeftPackButton) == 1 || ReadNamed(kAcRightPackButton) == 1; }

void DriveManually(OutflowValve& valve, Span span) {
  constexpr int kOpen = 1;
  constexpr int kClose = 2;
  constexpr double kStep = 2;
  if (!IsManual(valve)) return;
  const double held = ReadNamed(valve.manual_switch);
  // The valve's motor runs while the switch is held, kStep percent an eighteenth of a simulated second.
  if (held == kClose) valve.closure = std::min(valve.closure + span.OverRuns(kStep), 100.0);
  if (held == kOpen) valve.closure = std::max(valve.closure - span.OverRuns(kStep), 0.0);
}

void CloseValves(double percent) { ofv_fwd.closure = ofv_aft.closure = percent; }

// The limits are in feet a simulated second; the cabin moves over the simulated `seconds` given.
void MoveCabin(const Reading& air, double target, double most_down, double most_up, double seconds) {
  const double change = std::clamp(target - cabin_altitude, -most_down * seconds, most_up * seconds);
  cabin_altitude += change;
  if (seconds > 0) cabin_rate = change / seconds * 60;
  cabin_dp_command = std::abs(air.altitude - cabin_altitude) * kPsiPerFoot;
}

void FollowSchedule(const Reading& air, double seconds) {
  constexpr double kFastestFpm = 900;
  constexpr int kLandingFlapDetent = 6;
  const double scheduled = Interpolate(kCabinSchedule, air.altitude);
  MoveCabin(air, air.near_field ? std::max(air.altitude, scheduled) : scheduled, kFastestFpm / 60, kFastestFpm / 60,
            seconds);
  cabin_dp_command = std::min(cabin_dp_command, kHighestPsi);
  if (air.on_ground) return CloseValves(flaps.flap_lever_index == kLandingFlapDetent ? 0 : 80);
  ofv_aft.closure = 25 + (kFastestFpm - cabin_rate) * 0.04;
  ofv_fwd.closure = 20 + (kFastestFpm - cabin_rate) * 0.035;
}

void ControlAutomatically(const Reading& air, double seconds) {
  if (IsPackOn() && air.flying) return FollowSchedule(air, seconds);
  if (IsPackOn()) {
    CloseValves(0);
    MoveCabin(air, air.altitude, 50, 50, seconds);
    cabin_dp_command = 0;
  } else if (air.flying) {
    CloseValves(100);
    MoveCabin(air, air.altitude, 5, 5, seconds);  // it leaks
  }
}

// The cabin climbs faster with the valves open, and descends faster with them closed.
void FollowValves(const Reading& air, double seconds) {
  constexpr double kFastest = 20;
  const double closed = (ofv_fwd.closure + ofv_aft.closure) / 200;
  MoveCabin(air, air.altitude - closed * std::max(air.altitude, 5000.0), closed * kFastest, (1 - closed) * kFastest,
            seconds);
}

// The pressure follows at 0.1 psi and the valves at 10 % a simulated second.
void FollowCommands(double seconds) {
  cabin_dp = cabin_dp_command = MoveToward(cabin_dp, cabin_dp_command, 0.1 * seconds);
  for (OutflowValve* valve : {&ofv_fwd, &ofv_aft})
    valve->position = valve->closure = MoveToward(valve->position, valve->closure, 10 * seconds);
}

// One part of the frame, over which the aircraft stays on one side of each of the control's thresholds.
void Control(const Reading& air, double seconds) {
  if (!IsManual(ofv_fwd) && !IsManual(ofv_aft)) {
    ControlAutomatically(air, seconds);
  } else if (IsPackOn()) {
    FollowValves(air, seconds);
  }
  FollowCommands(seconds);
}

// Where in the frame, as shares of it, the aircraft crossed a threshold that changes what the control does: a frame of
// several seconds in which the aircraft slows through 80 kt closes the valves for the part above it and opens them for
// the rest, as frames at real time would. A frame that ends on a threshold crossed it at its end.
std::vector<double> Crossings(const Air& from, const Air& to) {
  const Reading was = ReadingOf(from, from);
  const Reading is = ReadingOf(to, to);
  std::vector<double> shares;
  const auto crossing = [&shares](bool changed, double a, double b, double level) {
    if (changed) shares.push_back((level - a) / (b - a));
  };
  crossing(was.flying != is.flying, from.knots, to.knots, kFlyingAboveKt);
  crossing(was.near_field != is.near_field, from.height, to.height, kUnpressurisedBelowFt);
  crossing(was.on_ground != is.on_ground, from.height, to.height, kValvesOnTheGroundBelowFt);
  std::ranges::sort(shares);
  shares.push_back(1);
  return shares;
}

double RoundTo(double value, double step) { return std::floor(value / step + 0.5) * step; }

void PublishCabin() {
  WriteNamed(kCabinRate, RoundTo(cabin_rate, 10));
  WriteNamed(kCabinDifferentialPressure, cabin_dp);
  for (const OutflowValve* valve : {&ofv_fwd, &ofv_aft}) WriteNamed(valve->percent_open, 100 - valve->position);
  WriteNamed(kCabinAltitude, RoundTo(cabin_altitude, 100));
}

}  // namespace

// Over the whole of the frame as the host flew it: the laws fly a second of a longer one, but the cabin and its valves
// move for all of it, taking each part of it between the moments that the aircraft crossed a threshold on its own.
void UpdatePressurisation() {
  const Span frame = AsHostFlew(ThisFrame());
  DriveManually(ofv_aft, frame);
  DriveManually(ofv_fwd, frame);
  const double seconds = frame.Simulated().value;
  const Air now = ReadAir();
  const Air before = air_before.value_or(now);
  air_before = now;
  // Each part goes by the side of the thresholds that the aircraft was on within it, and by the altitude at its end.
  double from = 0;
  for (const double to : Crossings(before, now)) {
    Control(ReadingOf(Between(before, now, to), Between(before, now, (from + to) / 2)), (to - from) * seconds);
    from = to;
  }
  PublishCabin();
}

}  // namespace k40::fbw
