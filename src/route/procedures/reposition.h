#pragma once

// The choices of the APPROACH REPOSITION page, which puts the aircraft at the start of an approach.

#include <string>
#include <vector>

#include "route/procedures/selection.h"
#include "support/lat_lon.h"

namespace k40::deck {

struct RepositionPoint {
  std::string name;  // "NONE" for the straight-in start
  LatLon pos;
  double alt = 0;     // feet
  double course = 0;  // true
  int nav_freq = 0;   // of the runway's ILS in hundredths of a megahertz; 0 = none
};

// Numbers count from 1.
struct ApproachReposition {
  std::string reposition_icao;
  int reposition_rwy_idx = 0;  // among the runways of reposition_airport
  std::vector<ListRow> reposition_approach_rows;
  int reposition_appr_row = 0;
  std::vector<RepositionPoint> reposition_points;
  int reposition_point_row = 0;
};
inline ApproachReposition approach_reposition;

void BuildRepositionApproachList();
void BuildRepositionTransitionList();

// Replaces the route by one that flies the chosen approach from the chosen point, ready for ACTIVATE.
void BuildRepositionRoute();

}  // namespace k40::deck
