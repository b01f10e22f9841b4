#pragma once

#include <string>
#include <vector>

#include "datalink/weather/add_on_files.h"
#include "support/side.h"

namespace k40::deck {

// The winds of one waypoint between REQUEST and LOAD. The route may be edited meanwhile, so it holds no leg index.
struct StationWindRecord {
  std::string leg_id;
  LatLon leg_pos;
  StationWinds station;
};
inline std::vector<StationWindRecord> station_wind_records;

// Requests the winds along the modified route; false when the weather files are missing.
bool UplinkRouteWinds();

// Loads the uplinked winds into the legs and tells that CDU how old they are.
void CheckWindDataAge(Side side);

// Fills the descent forecast; false when the weather files are missing.
bool UplinkDescentWinds();

}  // namespace k40::deck
