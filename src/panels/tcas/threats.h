#pragma once

#include "panels/tcas/state.h"

namespace k40::fbw {

// The higher the aircraft, the earlier the alerts.
void ChooseSensitivityLevel();

Closure ClosureWith(const TrafficTarget& target, double distance_nm);
TrafficThreat ClassifyTrafficThreat(double distance_nm, double altitude_ft, const Closure& closure);

// Sets the sense and the limits that keep the aircraft clear of the selected intruder.
void ComputeResolutionAdvisory();

}  // namespace k40::fbw
