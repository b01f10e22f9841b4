#pragma once

#include <string>

#include "navdata/records.h"
#include "support/lat_lon.h"

namespace k40::deck {

// One leg of an expanded terminal procedure, as the charts draw it and the route takes it over.
struct ChartItem {
  std::string ident;
  std::string role;  // "IAF", "FAF", "MAP", "ARC", "HP", "VECTOR" or empty
  std::string navaid_name;
  std::string alt_text;  // feet, with "+" or "-" for at or above or below; "---" for none
  std::string runway;
  std::string via;  // the procedure's label
  std::string transition;
  std::string navaid_freq;
  LatLon position;
  bool flyover = false;
  LegTurn dep_turn = LegTurn::None;
  LatLon anchor;  // where the leg's course is measured from
  LatLon vector_pos;
  LatLon vector_trk;
  std::string vector;    // the leg code
  double until_alt = 0;  // ft
  double from_hdg = 0;   // degrees
};

}  // namespace k40::deck
