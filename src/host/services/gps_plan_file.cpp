/*
 * Turns the GPS plan file into waypoints, reading and parsing it afresh at each call, so that a
 * changed file shows at the next request.
 */
#include "host/services/gps_plan_file.h"

#include "support/files.h"
#include "support/pln_file.h"

namespace k40::sim {

constexpr std::uint64_t kLargestHostPlan = 16 * kMegabyte;

std::vector<GpsWaypoint> GpsPlanFile::Waypoints() {
  std::vector<GpsWaypoint> waypoints;
  for (const PlnWaypoint& waypoint : ParsePlnFile(ReadFile(path_, kLargestHostPlan).value_or(""))) {
    waypoints.push_back({waypoint.ident, waypoint.pos.lat, waypoint.pos.lon, waypoint.altitude_ft});
  }
  return waypoints;
}

}  // namespace k40::sim
