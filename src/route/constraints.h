#pragma once

namespace k40::deck {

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
