#include "fbw/autoflight/autoflight.h"

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/lateral/lateral_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/cycle.h"

namespace k40::fbw {
namespace {

// With no autoflight the speed window follows the selected Mach as the aircraft climbs and descends: at real time's
// moments in the flight, once a second of flight at every rate, and not once a real second.
void RestWithoutGuidance() {
  ClearFlightModes();
  if (!AtRealTimesMoment(kRestWithoutGuidanceStep)) return;
  SetEnvelopeProtection(false);
  if (mcp.mach_select) FollowSelectedMach();
}

}  // namespace

void UpdateAutopilotModes() {
  WakeAutothrottleAtMinimumSpeed();
  if (!AutoflightActive()) RestWithoutGuidance();
  UpdateAltitudeReferences();
  // The modes fly over the frame's time. A paused frame has none, and they take up on the next where they stood: a
  // mean or a rate worked out over no time would be a different one.
  if (!AutoflightActive() || !ClockMoved()) return;
  // VNAV PTH takes its speed up at real time's moments of the flight, in the frame whose work stands for one, whether
  // or not the frame flies the path: at 16x on a host that keeps up the path is flown every other frame, and the hold's
  // speed, taken up with it, came a frame after real time's moment.
  if (TimeRunsFaster() && autoflight.vert_mode == VertMode::VnavPth) SelectVnavPthSpeed();
  UpdateVerticalModes();
  UpdateLateralModes();
}

// The bars are worked out over the frame's time, and stand while the host is paused.
void UpdateFlightDirectorModes() {
  if (!AutoflightActive() || !ClockMoved()) return;
  UpdateBankBar();
  UpdatePitchBar();
}

}  // namespace k40::fbw
