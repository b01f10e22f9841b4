#pragma once

#include <string>
#include <vector>

#include "navdata/records.h"

namespace k40::deck {

struct RouteRunwayData {
  std::vector<RunwayRecord> apt_rwy_list;  // of the airport last loaded as Origin or Destination
  std::string rwy_data_icao;               // that airport
  bool origin_rwy_ready = false;
  std::string dest_icao;
  std::string dest_elev_text;  // feet
};
inline RouteRunwayData runway_data;

enum class RunwayDataUse {
  Origin = 0,              // its runways, and its elevation into the first active leg
  Destination = 1,         // its runways, and its elevation into the last active leg
  ChangedDestination = 2,  // its elevation only, also as the crossing altitude
  FirstModifiedLeg = 5,    // the airport becomes leg 0 of the modified route
  LastModifiedLeg = 6,     // the airport is appended to the modified route
};

// An airport that the database lacks changes nothing.
void LoadDestinationRunwayData(RunwayDataUse use, const std::string& icao);

}  // namespace k40::deck
