#pragma once

#include <string>

#include "support/lat_lon.h"

namespace k40::deck {

// Turns the simulator's .PLN file `name` into temp.rte, in the folder that plans are loaded from.
bool ConvertHostFlightPlan(const std::string& name);

// Degrees without sign, which the caller applies, from "N4722.5" and "W12208.3".
LatLon ParseDegMinCoordinates(const std::string& latitude, const std::string& longitude);

}  // namespace k40::deck
