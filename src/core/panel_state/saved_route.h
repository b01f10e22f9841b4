#pragma once

// The route in a panel state. Its parts are only of use together, so they are gathered before any is applied.

#include <string>
#include <string_view>

#include "route/state.h"

namespace k40::deck {

struct SavedRoute {
  RouteState state = RouteState::None;
  RouteLegs legs;
  int stpos = kNoLeg;
  int dep_rwy_pos = 0;
  int dest_rwy_pos = 0;
  std::string approach_type;
};

SavedRoute CaptureRoute();

// There must be no route in the FMC.
void RestoreRoute(const SavedRoute& saved);

// The value of an "FPLN=" line.
std::string FormatSavedLeg(RouteLeg leg);
RouteLeg ParseSavedLeg(std::string_view fields);

}  // namespace k40::deck
