#pragma once

#include <cmath>

#include "support/numbers.h"

namespace k40::deck {

struct RunwayWind {
  double headwind = 0;   // kt; negative for a tailwind
  double crosswind = 0;  // kt; positive from the right
};

inline RunwayWind WindOnRunway(double direction, double speed, double runway_course) {
  // A wind straight across must not become a trace of tailwind, which would cost the derate.
  constexpr double kRoundingNoise = 1e-9;
  const double headwind = speed * CosDeg(direction - runway_course);
  return {std::abs(headwind) < kRoundingNoise ? 0 : headwind, speed * SinDeg(direction - runway_course)};
}

}  // namespace k40::deck
