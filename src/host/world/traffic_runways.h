#pragma once

#include "host/aircraft/simulated_aircraft.h"
#include "platform/runways_in_use.h"

namespace k40::sim {

// Every airport answers with the runways that a script has set.
class TrafficRunways final : public RunwaysInUse {
 public:
  explicit TrafficRunways(SimulatedAircraft& aircraft) : aircraft_(aircraft) {}

  AirportRunways At(std::string_view /*airport*/) override {
    return aircraft_.With([](const AircraftState& state) { return state.traffic_runways; });
  }

 private:
  SimulatedAircraft& aircraft_;
};

}  // namespace k40::sim
