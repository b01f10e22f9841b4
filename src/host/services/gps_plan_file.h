#pragma once

#include <string>
#include <vector>

#include "platform/gps_plan.h"

namespace k40::sim {

// The stand-in has no flight planner: its GPS plan is whatever Flights/GPS.PLN in the root holds when it is asked for.
class GpsPlanFile final : public GpsPlan {
 public:
  explicit GpsPlanFile(const std::string& root) : path_(root + "/Flights/GPS.PLN") {}

  std::vector<GpsWaypoint> Waypoints() override;

 private:
  std::string path_;
};

}  // namespace k40::sim
