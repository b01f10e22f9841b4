#pragma once

#include "support/numbers.h"

namespace k40 {

// The trim from which a takeoff may begin, in stabiliser units. The takeoff warning, the engine display's and the
// synoptic's green bands, the checklist and the flight management computer's takeoff trim all keep to it.
struct TakeoffTrimBand {
  double lowest = 3;
  double highest = 9;
};
inline constexpr TakeoffTrimBand kTakeoffTrimBand;

constexpr bool IsInTakeoffTrimBand(double stabiliser_units) {
  return stabiliser_units >= kTakeoffTrimBand.lowest && stabiliser_units <= kTakeoffTrimBand.highest;
}

// The stabiliser trim as the flight deck shows it, in units: the quarter at or below it, so that a trim set to a
// quarter, as the takeoff trim is given, shows as set. Beyond the stops it shows the nearer stop, and a non-number as
// none.
constexpr double ShownStabiliserTrim(double reported_units) {
  constexpr double kStopUnits = 20;
  const double units = Plausible(reported_units, -kStopUnits, kStopUnits, 0);
  const double whole = Truncate(units);
  for (const double quarter : {0.75, 0.5, 0.25}) {
    if (units - whole >= quarter) return whole + quarter;
  }
  return whole;
}

}  // namespace k40
