#pragma once

// What the maps work out from a route's waypoints, kept for the two routes that they draw while those waypoints stay
// where they are: the maps redraw several times a second, and the routes seldom change between two pictures. Only
// render passes ask, and all of them hold the module's state lock.

#include <algorithm>
#include <array>
#include <vector>

#include "route/leg.h"
#include "support/lat_lon.h"

namespace k40::deck {

template <typename Value>
class KeptForRoutes {
 public:
  // What `work_out(legs)` gives, worked out again only when neither kept route has these waypoints; the route kept
  // longer gives way.
  template <typename WorkOut>
  const Value& Of(const RouteLegs& legs, WorkOut work_out) {
    const auto same_places = [&legs](const Kept& kept) {
      return std::ranges::equal(kept.positions, legs, {}, {}, &RouteLeg::pos);
    };
    auto kept = std::ranges::find_if(kept_, same_places);
    if (kept == kept_.end()) {
      kept = kept_.begin() + next_;
      next_ = 1 - next_;
      kept->positions.clear();
      for (const RouteLeg& leg : legs) kept->positions.push_back(leg.pos);
      kept->value = work_out(legs);
    }
    return kept->value;
  }

 private:
  struct Kept {
    std::vector<LatLon> positions;
    Value value;
  };
  std::array<Kept, 2> kept_;
  int next_ = 0;
};

}  // namespace k40::deck
