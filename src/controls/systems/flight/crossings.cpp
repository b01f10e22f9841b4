#include <utility>

#include "common/flight_data.h"
#include "controls/state.h"
#include "controls/systems/flight/flight.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr RealSeconds kHighlighted = 10_real_s;
constexpr RealSeconds kDecisionHeightHighlighted = 2_real_s;
constexpr double kMachShownFrom = 0.4;
constexpr double kHighlightedAltitudeFt = 2500;

constexpr double kMinimumsAheadFt = 10;
constexpr double kMinimumsLeftFt = 500;
constexpr double kMinimumsArmedAboveFt = 30;
constexpr double kTouchingDownFt = 25;
constexpr double kSinkingFpm = -50;

double prev_mach = 0;
double prev_plane_alt = 0;
double prev_radio_altitude = 0;
[[maybe_unused]] const bool kept = start_values.Keep(prev_mach, prev_plane_alt, prev_radio_altitude);

bool RisesThrough(double level, double now, double& before) {
  return std::exchange(before, now) < level && now > level;
}
bool SinksThrough(double level, double now, double& before) {
  return std::exchange(before, now) > level && now < level;
}

void Highlight(RealCountdown& timer, RealSeconds length) {
  if (!timer.Running()) timer.Start(length);
}

}  // namespace

void FlagDecisionHeightCrossing() {
  if (SinksThrough(flight.decision_height, flight.radio_altitude, prev_radio_altitude)) {
    Highlight(phase_flags.pfd_hud_flash_timers.decision_height, kDecisionHeightHighlighted);
  }
}

void FlagMachAndAltitudeCrossings() {
  FlashTimers& flashes = phase_flags.pfd_hud_flash_timers;
  if (RisesThrough(kMachShownFrom, flight.plane_mach, prev_mach)) Highlight(flashes.mach, kHighlighted);
  if (SinksThrough(kHighlightedAltitudeFt, flight.plane_alt, prev_plane_alt)) {
    Highlight(flashes.altitude_2500, kHighlighted);
  }
}

void UpdateMinimumsAlert() {
  MinimumsAlert& alert = glareshield.mins_alert_state;
  const double above = (efis[Side::Capt].mins_baro ? flight.plane_alt : flight.radio_altitude) - flight.decision_height;
  if (alert == MinimumsAlert::Showing) {
    if (above > kMinimumsLeftFt || flight.radio_altitude < kTouchingDownFt) alert = MinimumsAlert::None;
  } else if (flight.radio_altitude > kMinimumsArmedAboveFt && above < kMinimumsAheadFt &&
             flight.vert_spd < kSinkingFpm) {
    alert = MinimumsAlert::Showing;
  }
}

}  // namespace k40::deck
