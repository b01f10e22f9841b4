// The cabin's altitude and its two outflow valves, moved on every frame over the simulated time that it covers.
#include <algorithm>
#include <cmath>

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
[[maybe_unused]] const bool kept =
    start_values.Keep(ofv_fwd, ofv_aft, cabin_altitude, cabin_rate, cabin_dp_command, cabin_dp);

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

// The limits are in feet a simulated second; the cabin moves over the simulated `seconds` of the frame.
void MoveCabin(double target, double most_down, double most_up, double seconds) {
  const double change = std::clamp(target - cabin_altitude, -most_down * seconds, most_up * seconds);
  cabin_altitude += change;
  if (seconds > 0) cabin_rate = change / seconds * 60;
  cabin_dp_command = std::abs(ReadIndicatedAltitude() - cabin_altitude) * kPsiPerFoot;
}

void FollowSchedule(double seconds) {
  constexpr double kFastestFpm = 900;
  constexpr double kUnpressurisedBelowFt = 3000;
  constexpr int kLandingFlapDetent = 6;
  const double altitude = ReadIndicatedAltitude();
  const double height = ReadHeightOverGroundFeet();
  const double scheduled = Interpolate(kCabinSchedule, altitude);
  MoveCabin(height < kUnpressurisedBelowFt ? std::max(altitude, scheduled) : scheduled, kFastestFpm / 60,
            kFastestFpm / 60, seconds);
  cabin_dp_command = std::min(cabin_dp_command, kHighestPsi);
  if (height <= 15) return CloseValves(flaps.flap_lever_index == kLandingFlapDetent ? 0 : 80);
  ofv_aft.closure = 25 + (kFastestFpm - cabin_rate) * 0.04;
  ofv_fwd.closure = 20 + (kFastestFpm - cabin_rate) * 0.035;
}

void ControlAutomatically(double seconds) {
  const bool flying = ReadIndicatedAirspeed() > kFlyingAboveKt;
  if (IsPackOn() && flying) return FollowSchedule(seconds);
  if (IsPackOn()) {
    CloseValves(0);
    MoveCabin(ReadIndicatedAltitude(), 50, 50, seconds);
    cabin_dp_command = 0;
  } else if (flying) {
    CloseValves(100);
    MoveCabin(ReadIndicatedAltitude(), 5, 5, seconds);  // it leaks
  }
}

// The cabin climbs faster with the valves open, and descends faster with them closed.
void FollowValves(double seconds) {
  constexpr double kFastest = 20;
  const double closed = (ofv_fwd.closure + ofv_aft.closure) / 200;
  const double altitude = ReadIndicatedAltitude();
  MoveCabin(altitude - closed * std::max(altitude, 5000.0), closed * kFastest, (1 - closed) * kFastest, seconds);
}

double RoundTo(double value, double step) { return std::floor(value / step + 0.5) * step; }

// The pressure follows at 0.1 psi and the valves at 10 % a simulated second.
void PublishCabin(double seconds) {
  cabin_dp = cabin_dp_command = MoveToward(cabin_dp, cabin_dp_command, 0.1 * seconds);
  WriteNamed(kCabinRate, RoundTo(cabin_rate, 10));
  WriteNamed(kCabinDifferentialPressure, cabin_dp);
  for (OutflowValve* valve : {&ofv_fwd, &ofv_aft}) {
    valve->position = valve->closure = MoveToward(valve->position, valve->closure, 10 * seconds);
    WriteNamed(valve->percent_open, 100 - valve->position);
  }
  WriteNamed(kCabinAltitude, RoundTo(cabin_altitude, 100));
}

}  // namespace

// Over the whole of the frame as the host flew it: the laws fly a second of a longer one, but the cabin and its valves
// move for all of it.
void UpdatePressurisation() {
  const Span frame = AsHostFlew(ThisFrame());
  DriveManually(ofv_aft, frame);
  DriveManually(ofv_fwd, frame);
  const double seconds = frame.Simulated().value;
  if (!IsManual(ofv_fwd) && !IsManual(ofv_aft)) {
    ControlAutomatically(seconds);
  } else if (IsPackOn()) {
    FollowValves(seconds);
  }
  PublishCabin(seconds);
}

}  // namespace k40::fbw
