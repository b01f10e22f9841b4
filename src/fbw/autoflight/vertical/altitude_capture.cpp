#include "fbw/autoflight/vertical/altitude_capture.h"

#include <algorithm>
#include <cmath>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"

namespace k40::fbw {
namespace {

constexpr RealSeconds kRestSeconds = 3_real_s;

}  // namespace

void UpdateAltitudeReferences() {
  // From the vertical speed of the moment: measured once a real second, at 16x it would be that of 16 s before.
  if (IsDue(kMeasureCaptureBand)) {
    const double band = std::abs(ReadVerticalSpeedFpm() * 0.32);
    vertical.alt_capture_band = band == 0 ? 0 : std::clamp(band, 300.0, 1800.0);
    if (AutopilotFliesPitch()) flight_computers.trim_ref_spd = ReadIndicatedAirspeed();
  }
  // Out of ALT the hold's reference follows the altitude at real time's moments in the flight: VNAV's level hold flies
  // on it, and once a real second, at 16x it held the aircraft to an altitude up to 16 s of the flight old.
  if (AtRealTimesMoment(kKeepAltitudeHoldStep) && autoflight.vert_mode != VertMode::Alt)
    vertical.alt_hold_ref = ReadIndicatedAltitude();
}

void CountSelectedAltitudeRest() {
  if (AtStep(kCountAltitudeRestStep)) mcp.altsel_timer.Run(RealSeconds(1), kRestSeconds);
}

bool SelectedAltitudeHasRested() { return mcp.altsel_timer.Reached(kRestSeconds); }

bool IsWellBelow(double altitude_ft) { return ReadIndicatedAltitude() < altitude_ft - vertical.alt_capture_band; }
bool IsWellAbove(double altitude_ft) { return ReadIndicatedAltitude() > altitude_ft + vertical.alt_capture_band; }

bool IsInCaptureBand() {
  const double selected = ReadAutopilotAltitudeLock();
  return !IsWellBelow(selected) && !IsWellAbove(selected);
}

bool CaptureSelectedAltitude(double first_vertical_speed) {
  if (!SelectedAltitudeHasRested()) return false;
  vertical.vs_tgt = first_vertical_speed;
  SetVertMode(VertMode::Alt);
  return true;
}

}  // namespace k40::fbw
