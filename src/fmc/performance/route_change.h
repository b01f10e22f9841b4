#pragma once

// The vertical side of a route change, which EXEC works out for the route it activates.

namespace k40::deck {

// The speeds, step size and cost index that waited for EXEC take effect.
void ApplyPendingPerformance();

// Works out the speeds that the crew did not enter.
void DeriveSpeedSchedule();

// Step-to altitude, predictions and crossing point of the active route. It needs a cruise altitude.
void PlanVerticalProfile();

}  // namespace k40::deck
