#pragma once

// The text of a .RTE flight-plan file.

#include <optional>
#include <string>
#include <string_view>

#include "route/leg.h"

namespace k40::deck {

struct StoredPlan {
  RouteLegs legs;
  std::optional<int> cruise_alt;  // feet
  std::optional<int> cost_index;
  double fuel_lb = 0;
  bool has_trip_fuel = false;  // only then is the fuel put aboard
};

std::string FormatPlanText(const RouteLegs& legs, int cruise_alt, int cost_index);
StoredPlan ParsePlanText(std::string_view text);
// Whether the text's last line lacks its end and cannot be whole: a key line cut before its `=`, or a leg line cut
// short of its position or in the midst of a saved leg's columns. A leg of three or four columns, as written by hand,
// is whole.
bool EndsInCutPlanLine(std::string_view text);

}  // namespace k40::deck
