/*
 * Runs one vertical guidance pass in a fixed order, because later steps read the phase flags and
 * crossing distances that earlier ones refresh.
 */
#include "fmc/vnav/guidance.h"

#include "fmc/state.h"
#include "fmc/vnav/crossing_point.h"
#include "fmc/vnav/descent_monitor.h"
#include "fmc/vnav/phases.h"
#include "fmc/vnav/speed_restrictions.h"
#include "fmc/vnav/speed_target.h"

namespace k40::deck {

void UpdateVerticalGuidance() {
  UpdateFlightPhase();
  MeasureToCrossingPoint();
  UpdateDescentVerticalSpeed();
  if (vnav.vnav_engaged) ApplySpeedRestrictions();
  UpdateVnavSpeedTarget();
}

}  // namespace k40::deck
