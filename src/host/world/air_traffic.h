#pragma once

#include <optional>
#include <string_view>

#include "host/aircraft/simulated_aircraft.h"
#include "platform/traffic.h"

namespace k40::sim {

// The other aircraft, which scripts place and which then fly straight on.
class AirTraffic final : public Traffic {
 public:
  explicit AirTraffic(SimulatedAircraft& aircraft) : aircraft_(aircraft) {}

  std::vector<OtherAircraft> Within(double radius_metres, int most) override;
  bool HasPositionsOnly() override { return false; }

 private:
  SimulatedAircraft& aircraft_;
};

void StepTraffic(AircraftState& own, double seconds);

// A script's "traffic2_altitude" and its like, after an optional change. Nothing for any other name.
std::optional<double> TrafficValue(AircraftState& own, std::string_view name, std::optional<double> change);

}  // namespace k40::sim
