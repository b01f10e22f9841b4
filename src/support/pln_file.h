#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/lat_lon.h"

namespace k40 {

struct PlnWaypoint {
  std::string ident;
  std::string kind = "INT";  // or "APT", "VOR", "NDB"
  LatLon pos;
  double altitude_ft = 0;
};

// The waypoints of a simulator's .PLN flight plan, in the layout of key lines or in XML. One that lacks an identifier
// or a position is left out.
std::vector<PlnWaypoint> ParsePlnFile(std::string_view text);

}  // namespace k40
