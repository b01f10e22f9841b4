#pragma once

#include <string_view>
#include <vector>

#include "navdata/point_list.h"
#include "navdata/records.h"

namespace k40::deck {

// Filled once at start-up, then only read.
struct NavDatabase {
  PointList intersection_list;
  PointList airway_fix_list;  // those with identifiers of four or more characters, once for each line
  PointList airport_list;     // those whose longest runway reaches MinAptRwyLen
  PointList navaid_list;
  std::vector<Landmark> landmark_list;
};
inline NavDatabase navdata;

void LoadNavdata();

// Empties the database and the lists that point into it.
void FreeNavdata();

// Every fix of an airway, navaids too, in file order and with `airway` set; empty for an unknown airway.
// Far-apart airways can share a name: reading stops with the run of lines that holds `join_fix`.
std::vector<NavFix> ReadAirway(std::string_view name, std::string_view join_fix = {});

}  // namespace k40::deck
