#pragma once

#include <optional>

#include "support/lat_lon.h"

namespace k40::deck {

// US gallons to hand to the simulator.
struct RepositionFuel {
  double fuel_request_center_gal = 0;
  std::optional<double> fuel_request_mains_gal;  // for each main tank; none leaves them as they are
};

// The fuel to have after a jump to `position`, so that the prediction for the destination stays what it was.
RepositionFuel ComputeRepositionFuel(LatLon position, double distance_nm, double speed_kt, double destination_fuel_lb);

// Moves the simulator's clock on by the flying time of the jump.
void AdvanceClockForReposition(double distance_nm, double speed_kt);

}  // namespace k40::deck
