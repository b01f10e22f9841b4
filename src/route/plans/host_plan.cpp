#include "route/plans/host_plan.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool ConvertHostFlightPlan(const std::string& name) {
  // PENDING
  return {};
}

LatLon ParseDegMinSecCoordinates(const std::string& latitude, const std::string& longitude) {
  // PENDING
  return {};
}

LatLon ParseDegMinCoordinates(const std::string& latitude, const std::string& longitude) {
  // PENDING
  return {};
}

}  // namespace k40::deck
