#pragma once

#include "route/state.h"

// What RTE DATA shares with the WIND pages behind it.

namespace k40::deck {

class CduScreen;

inline const RouteLegs& RteDataLegs() {
  return IsRouteModified() ? route.modified_route_legs : route.active_route_legs;
}

// 6L: "<ERASE" while the route is modified, otherwise "<LEGS".
void DrawEraseOrLegsPrompt(CduScreen& screen);

}  // namespace k40::deck
