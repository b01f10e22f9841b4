/*
 * Starts the timed highlights for Mach, altitude and decision height, and sets or clears the
 * minimums alert. The highlights look at a moment within the frame, on the line from the readings
 * that NoteCrossedReadings stored to the present ones, and compare it with the last look. So the
 * readings must be stored after the frame's looks, or that line shrinks to its end point. The
 * minimums alert uses the present readings alone.
 */
#include <optional>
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

// As at the last look.
double prev_mach = 0;
double prev_plane_alt = 0;
double prev_radio_altitude = 0;
// Starting from zero, a first look above Mach 0.4 counts as a rise, while one below 2500 ft is no
// descent through it.
[[maybe_unused]] const bool kept = start_values.Keep(prev_mach, prev_plane_alt, prev_radio_altitude);

// The readings as the frame before left them, where this frame's straight line to its own starts.
struct CrossedReadings {
  double mach = 0;
  double plane_alt = 0;
  double radio_altitude = 0;
};
std::optional<CrossedReadings> readings_before;
[[maybe_unused]] const bool before_kept = start_values.Keep(readings_before);

CrossedReadings ReadingsNow() { return {flight.plane_mach, flight.plane_alt, flight.radio_altitude}; }

// On the straight line from the frame's start to its end, `share_to_end` of the frame before its end.
CrossedReadings ReadingsWithin(double share_to_end) {
  const CrossedReadings now = ReadingsNow();
  const CrossedReadings before = readings_before.value_or(now);
  // From 2600 to 2480 ft with a share of 0.25 this gives 2510 ft, so the 2500 ft crossing waits
  // for a later look.
  const auto within = [share_to_end](double from, double to) { return to + (from - to) * share_to_end; };
  return {within(before.mach, now.mach), within(before.plane_alt, now.plane_alt),
          within(before.radio_altitude, now.radio_altitude)};
}

// The exchange runs first, so `before` moves on at every call, crossing or not; each quantity
// needs its own.
bool RisesThrough(double level, double now, double& before) {
  return std::exchange(before, now) < level && now > level;
}
bool SinksThrough(double level, double now, double& before) {
  return std::exchange(before, now) > level && now < level;
}

void Highlight(RealCountdown& timer, RealSeconds length) {
  // A second crossing while the timer runs does not extend it.
  if (!timer.Running()) timer.Start(length);
}

}  // namespace

void FlagDecisionHeightCrossing(double share_to_end) {
  if (SinksThrough(flight.decision_height, ReadingsWithin(share_to_end).radio_altitude, prev_radio_altitude)) {
    Highlight(phase_flags.pfd_hud_flash_timers.decision_height, kDecisionHeightHighlighted);
  }
}

void FlagMachAndAltitudeCrossings(double share_to_end) {
  FlashTimers& flashes = phase_flags.pfd_hud_flash_timers;
  const CrossedReadings at_moment = ReadingsWithin(share_to_end);
  if (RisesThrough(kMachShownFrom, at_moment.mach, prev_mach)) Highlight(flashes.mach, kHighlighted);
  if (SinksThrough(kHighlightedAltitudeFt, at_moment.plane_alt, prev_plane_alt)) {
    Highlight(flashes.altitude_2500, kHighlighted);
  }
}

void NoteCrossedReadings() { readings_before = ReadingsNow(); }

void UpdateMinimumsAlert() {
  MinimumsAlert& alert = glareshield.mins_alert_state;
  const double above = (efis[Side::Capt].mins_baro ? flight.plane_alt : flight.radio_altitude) - flight.decision_height;
  // With radio minimums of 200 ft the alert shows below 210 ft in a descent and stays until above
  // 700 ft or below 25 ft.
  if (alert == MinimumsAlert::Showing) {
    if (above > kMinimumsLeftFt || flight.radio_altitude < kTouchingDownFt) alert = MinimumsAlert::None;
  } else if (flight.radio_altitude > kMinimumsArmedAboveFt && above < kMinimumsAheadFt &&
             flight.vert_spd < kSinkingFpm) {
    alert = MinimumsAlert::Showing;
  }
}

}  // namespace k40::deck
