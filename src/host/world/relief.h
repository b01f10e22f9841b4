#pragma once

#include "host/aircraft/simulated_aircraft.h"
#include "platform/terrain.h"

namespace k40::sim {

// The scenery's ground with made-up mountains on it, and the hill that a script may have raised.
double ElevationFeet(const AircraftState& state, const Scenery& scenery, LatLon position);

class Relief final : public Terrain {
 public:
  explicit Relief(SimulatedAircraft& aircraft) : aircraft_(aircraft) {}
  double ElevationMetres(double latitude, double longitude) override;

 private:
  SimulatedAircraft& aircraft_;
};

}  // namespace k40::sim
