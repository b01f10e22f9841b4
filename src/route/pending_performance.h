#pragma once

// The vertical side of a route change.

namespace k40::deck {

inline constexpr int kIcaoStepFt = 4000;
inline constexpr int kRvsmStepFt = 2000;
inline constexpr int kAssumedCruiseAltFt = 30000;  // for Mach numbers while there is no cruise altitude

// The phase speeds in knots, as the configuration has them.
void RestoreConfiguredSpeeds();

// The cost index decides every speed again.
void ForgetEnteredSpeeds();

// The top of climb, the top of descent and the destination lie ahead again.
void RestartVerticalProfile();

// The speeds, step size and cost index that waited for EXEC take effect.
void ApplyPendingPerformance();

// Works out the speeds that the crew did not enter.
void DeriveSpeedSchedule();

// Step-to altitude, predictions and crossing point of the active route. It needs a cruise altitude.
void PlanVerticalProfile();

}  // namespace k40::deck
