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

// The two steps of that curve. First the thrust that the lever asks for, on the N1 scale: the lever tables for rest
// and for kEngineCurveMach, blended by the Mach number. Then the N1, in percent, that gives that thrust.
double ThrustDemand(EngineRating rating, double lever, double inv_delta, double mach);
double N1ForDemand(EngineRating rating, double demand, double mach);

}  // namespace k40
