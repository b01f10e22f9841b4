#pragma once

#include "route/leg.h"

namespace k40::deck {

// A window has no altitude of its own, only its two limits.
inline double UpperAltitude(const RouteLeg& leg) { return leg.alt_restr != 0 ? leg.alt_restr : leg.alt_below; }
inline double LowerAltitude(const RouteLeg& leg) { return leg.alt_restr != 0 ? leg.alt_restr : leg.alt_above; }

// The next altitude constraint of the active route in feet, 0 when there is none: before the top of climb,
double FindNextConstraintBeforeToc();
// and before the missed approach.
double NextConstraintAltitude();

enum class ConstraintsToClear {
  All,   // from a VNAV page: the modification waits for EXEC
  Next,  // by a push on the altitude selector: executed at once
};

void ClearClimbConstraints(ConstraintsToClear which);
void ClearDescentConstraints(ConstraintsToClear which);

}  // namespace k40::deck
