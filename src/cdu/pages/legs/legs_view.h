#pragma once

#include "route/state.h"

// What the three files of the LEGS page share: its frame, its rows and its keys.

namespace k40::deck {

class CduScreen;

inline constexpr int kLegsPerPage = 5;

// The active route is listed until it is modified.
inline bool LegsShowActiveRoute() { return route.fms_fpln_active == RouteState::Active; }
inline const RouteLegs& ShownLegs() {
  return LegsShowActiveRoute() ? route.active_route_legs : route.modified_route_legs;
}

// The leg at the top of page 1.
inline int FirstShownLeg() {
  if (IsRouteModified() && route.legs_edit_stpos > 0) return route.legs_edit_stpos;
  return route.stpos == kNoLeg || route.stpos < 1 ? 1 : route.stpos;
}

// The leg of the modified route that takes an intercept course.
int InterceptLeg();

std::string LegCourseText(double magnetic_course);

// `first` is the leg in the top row.
void DrawLegRows(CduScreen& screen, int first);
void RunLegsKey(CduScreen& screen, int first, int legs_page_count);

}  // namespace k40::deck
