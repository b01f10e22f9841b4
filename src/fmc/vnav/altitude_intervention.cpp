/*
 * Carries out an altitude intervention according to the phase of flight. Before the top of climb
 * it clears the next climb constraint, after the top of descent the next descent constraint, and
 * in between it raises the cruise altitude. The automatic step climb takes the same path.
 */
#include "fmc/vnav/altitude_intervention.h"

#include <algorithm>

#include "common/config.h"
#include "common/flight_data.h"
#include "fmc/execution.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "platform/key_events.h"
#include "route/modification.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

void RaiseCruiseAltitude(int altitude_ft) {
  if (!vnav.vnav_engaged || !HasActiveRoute()) return;
  // Never lowers the cruise altitude: with 35,000 ft set, 33,000 ft leaves it as it was, though
  // the route is still processed.
  perf.cruise_alt = std::max(perf.cruise_alt, altitude_ft);
  pending_entries.plan_cruise_alt = perf.cruise_alt;
  if (route.fms_fpln_active == RouteState::Active) {
    BeginRouteEdit();
    OnFlightPlanEdited();
  }
  ProcessRouteChange();
}

}  // namespace

void ApplyAltitudeIntervention(int altitude_ft) {
  if (!vnav.toc) return ClearClimbConstraints(ConstraintsToClear::Next);
  if (vnav.tod) return ClearDescentConstraints(ConstraintsToClear::Next);
  RaiseCruiseAltitude(altitude_ft > 0 ? altitude_ft : Truncate(host_ap.apalt));
}

// An altitude dialled here is seen only in the next frame, so the climb then starts at a later call.
void ApplyAutoStepClimb() {
  if (config.SetMCPAltOnAutoStepClimb) SendKeyEvent(KeyEvent::DialAltitude, perf.fms_step_to_alt);
  if (host_ap.apalt >= perf.fms_step_to_alt) ApplyAltitudeIntervention(perf.fms_step_to_alt);
}

}  // namespace k40::deck
