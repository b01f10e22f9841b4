#pragma once

// The performance figures that a new route or a reset starts again from.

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

}  // namespace k40::deck
