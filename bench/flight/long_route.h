#pragma once

#include <string>
#include <vector>

#include "support/lat_lon.h"

namespace k40::bench {

struct RouteFix {
  std::string ident;
  LatLon pos;
  std::string via;  // the airway that leads to it; empty for a direct leg
};

// A long route out of Seattle, from the airways of a navigation data folder: at each fix it takes the airway that leads
// closest to Miami, and from there round the country. Where the airways run out, it goes on direct to Miami, a degree
// at a time. Leg 0 is the origin and the last is the destination, so a route of `legs` legs has one fix more.
std::vector<RouteFix> MakeLongRoute(const std::string& navdata_folder, int legs);

// The text of a stored flight plan that the CDU's CO ROUTE loads.
std::string RouteFileText(const std::vector<RouteFix>& route, int cruise_altitude_ft);

double DistanceBetweenNm(LatLon from, LatLon to);

}  // namespace k40::bench
