#pragma once

#include <string>

#include "support/files.h"
#include "support/lat_lon.h"

namespace k40::deck {

struct HostPlanConversion {
  StoredText plan;      // in the layout of a .RTE plan, or why the .PLN file cannot be read
  FileOutcome written;  // temp.rte, which holds the same text
};

// The simulator's .PLN file `name`, read whole and checked as every stored file is, converted and written to temp.rte
// in the folder that plans are loaded from. A file that cannot be read leaves temp.rte as it is.
HostPlanConversion ConvertHostFlightPlan(const std::string& name);

// Degrees without sign, which the caller applies, from "N4722.5" and "W12208.3".
LatLon ParseDegMinCoordinates(const std::string& latitude, const std::string& longitude);

}  // namespace k40::deck
