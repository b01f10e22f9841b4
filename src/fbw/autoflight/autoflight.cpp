#include "fbw/autoflight/autoflight.h"

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/lateral/lateral_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/cycle.h"

namespace k40::fbw {
namespace {

void RestWithoutGuidance() {
  ClearFlightModes();
  if (!AtStep(kRestWithoutGuidanceStep)) return;
  SetEnvelopeProtection(false);
  if (mcp.mach_select) FollowSelectedMach();
}

}  // namespace

void UpdateAutopilotModes() {
  WakeAutothrottleAtMinimumSpeed();
  if (!AutoflightActive()) RestWithoutGuidance();
  UpdateAltitudeReferences();
  if (!AutoflightActive()) return;
  UpdateVerticalModes();
  UpdateLateralModes();
}

void UpdateFlightDirectorModes() {
  if (!AutoflightActive()) return;
  UpdateBankBar();
  UpdatePitchBar();
}

}  // namespace k40::fbw
