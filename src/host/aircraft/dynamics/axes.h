#pragma once

#include "host/aircraft/state.h"
#include "support/units.h"

namespace k40::sim {

inline constexpr double kGravity = 32.174;  // ft/s2
inline constexpr double kFeetPerSecondPerKnot = kFeetPerNm / 3600;
inline constexpr double kFpmPerKnot = kFeetPerNm / 60;

// Along the nose, the right wing and the floor's normal.
struct BodyVector {
  double forward = 0;
  double right = 0;
  double down = 0;
};

struct EarthVector {
  double north = 0;
  double east = 0;
  double down = 0;
};

BodyVector ToBody(const Motion& attitude, EarthVector vector);
EarthVector ToEarth(const Motion& attitude, BodyVector vector);

}  // namespace k40::sim
