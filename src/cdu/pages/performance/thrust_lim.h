#pragma once

#include "cdu/performance_state.h"
#include "cdu/state.h"

// What TAKEOFF REF shares with THRUST LIM.

namespace k40::deck {

inline constexpr char kCduCelsius[] = {'\xB0', 'c', '\0'};

// "TO", "GA", "CON", "CLB" or "CRZ"; empty for a number that is no rating.
const char* ThrustRatingName(ThrustRating rating);

void EnterAssumedTemperature(Cdu& cdu);

}  // namespace k40::deck
