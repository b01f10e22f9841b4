#pragma once

#include <utility>
#include <vector>

#include "host/aircraft/simulated_aircraft.h"
#include "platform/radar_source.h"

namespace k40::sim {

// A few standing storms near the sample routes, and the one that a script may have placed. They reach all heights, so
// the tilt makes no difference.
class Storms final : public RadarSource {
 public:
  explicit Storms(SimulatedAircraft& aircraft) : aircraft_(aircraft) {}
  void Request(int magnetic_heading, int range_metres, float tilt, Delivery deliver) override;

 private:
  SimulatedAircraft& aircraft_;
  std::vector<std::uint8_t> intensities_;
  std::pair<int, int> wet_rows_{0, 0};  // the rows of the last picture that may hold rain
};

}  // namespace k40::sim
