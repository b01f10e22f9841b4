// The N1 at which an engine settles for a thrust lever position. The autothrottle relies on the simulator's engines
// following the same curve, as their corrected N1.
#pragma once

namespace k40 {

struct EngineRating {
  bool second_family = false;
  bool uprated = false;  // on the K40-9 and K40-10
};

inline constexpr double kEngineCurveMach = 0.85;  // faster flight counts as this

// Percent. `lever` runs from 0, idle, to 1; `inv_delta` is 1013.25 hPa over the static pressure.
double CommandedN1(EngineRating rating, double lever, double inv_delta, double mach);

}  // namespace k40
