#pragma once

#include "support/numbers.h"

namespace k40 {

// The stabiliser trim as the flight deck shows it, in units: a quarter unit shows once the trim has passed it.
constexpr double ShownStabiliserTrim(double units) {
  const double whole = Truncate(units);
  for (const double quarter : {0.75, 0.5, 0.25}) {
    if (units - whole > quarter) return whole + quarter;
  }
  return whole;
}

}  // namespace k40
