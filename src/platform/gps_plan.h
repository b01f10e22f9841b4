#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace k40 {

struct GpsWaypoint {
  std::string ident;
  double latitude = 0;
  double longitude = 0;
  double altitude_ft = 0;
};

// The flight plan that the simulator keeps for its own GPS and air traffic control.
class GpsPlan {
 public:
  // In flying order; empty while there is no plan.
  virtual std::vector<GpsWaypoint> Waypoints() = 0;

 protected:
  ~GpsPlan() = default;
};

}  // namespace k40
