#include "fbw/start_up.h"

#include <algorithm>
#include <cmath>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "interface/engines.h"
#include "interface/overhead.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr int kLastStartUpSecond = 50;
constexpr SimSeconds kLastStartUpFlown = 50_sim_s;
constexpr int kWelcomeFromSecond = 5;
constexpr int kDomeLightSecond = 10;
constexpr int kDaytime = 1;

constexpr int kSettledSeconds = 60;
// A jump is a change of altitude beyond what the aircraft could have flown in the frame: more than 500 ft, which no
// change of the altimeter setting gives, and more than the steepest dive would take it over the frame's simulated
// time. A steep descent at 16x, which goes down more than 500 ft in a real second, is no jump.
constexpr double kJumpFt = 500;
constexpr double kSteepestFtPerSecond = 400;
constexpr double kJumpDegrees = 0.5;

double previous_altitude = 0;
LatLon previous_position;
[[maybe_unused]] const bool kept = start_values.Keep(previous_altitude, previous_position);

int CompletionSecond() { return ReadNamed(kEngineTypeRr) != 0 ? 49 : 38; }

}  // namespace

// The module's own start-up, and what it shows the crew, in real seconds; the flight's seconds since the start, which
// the aircraft's own waits count, at real time's moments in the flight: at 16x a real second is sixteen of them.
void CountStartUp() {
  schedule.flown_since_start =
      std::min(schedule.flown_since_start + TimesAtRealTimesMoments(kCountStartUpStep) * 1_sim_s, kLastStartUpFlown);
  if (!AtStep(kCountStartUpStep) || schedule.startup_seconds >= kLastStartUpSecond) return;
  const int second = ++schedule.startup_seconds;
  if (second >= kWelcomeFromSecond && second < kDomeLightSecond) {
    ShowTip("Welcome to the Veltrane ZXK40. Please allow 30 seconds for initialisation.", 2);
  }
  if (second == kWelcomeFromSecond && ReadHeightOverGroundFeet() < 20 && IsStrobeOn())
    SendKeyEvent(KeyEvent::StrobeDark);
  if (second == kDomeLightSecond && ReadTimeOfDay() != kDaytime) {
    WriteNamed(kDomeKnob, 1);
    SendKeyEvent(KeyEvent::CockpitLampsLit, 1);
  }
  if (second == CompletionSecond()) ShowTip("Veltrane ZXK40 initialisation complete. Have a good flight!");
}

// Watched on every frame in which the host's clock moved, against the frame before: what the aircraft flies in a frame
// is bounded by the frame's simulated time, at any rate. A reposition while paused shows in the first frame after.
void CountSettling() {
  if (AtStep(kCountSettlingStep) && schedule.settle_seconds < kSettledSeconds && !host_state.host_paused)
    ++schedule.settle_seconds;
  if (!ClockMoved()) return;
  const double altitude = ReadIndicatedAltitude();
  const LatLon position = ReadPlanePosition();
  const double could_fly_ft = std::max(kJumpFt, kSteepestFtPerSecond * schedule.frame.Eighteenths() / kTicksPerSecond);
  if (std::abs(altitude - previous_altitude) > could_fly_ft ||
      std::abs(position.lat - previous_position.lat) > kJumpDegrees ||
      std::abs(position.lon - previous_position.lon) > kJumpDegrees) {
    schedule.settle_seconds = 0;
  }
  previous_altitude = altitude;
  previous_position = position;
}

}  // namespace k40::fbw
