#pragma once

#include <vector>

#include "host/aircraft/simulated_aircraft.h"
#include "platform/radar_source.h"

namespace k40::sim {

// The rows of a picture and the columns, from -640 on the left, that a storm may have wet.
struct RainBox {
  int first_row = 0, end_row = 0, first_x = 0, end_x = 0;
};

// A few standing storms near the sample routes, and the one that a script may have placed. They reach all heights, so
// the tilt makes no difference.
class Storms final : public RadarSource {
 public:
  explicit Storms(SimulatedAircraft& aircraft) : aircraft_(aircraft) {}
  void Request(int magnetic_heading, int range_metres, float tilt, Delivery deliver) override;

 private:
  SimulatedAircraft& aircraft_;
  std::vector<std::uint8_t> intensities_;
  std::vector<RainBox> wet_;  // where the last picture may hold rain
};

}  // namespace k40::sim
