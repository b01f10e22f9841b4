/*
 * Steps along a route's legs, passing over those without a position, and measures the great circle
 * from each waypoint to the next. RouteWalk::WalkOne does the work one stretch at a time; At calls
 * it until the asked stretch exists, while All, WalkRoute and DistanceAlongRoute run it to the
 * end.
 */
#include "route/walk.h"

#include <algorithm>
#include <utility>

#include "navdata/geodesy.h"
#include "route/kept_by_leg.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The great circle of each leg from the place before it, by the two places.
KeptByLeg<DistanceCourse> ways;
[[maybe_unused]] const bool kept = start_values.Keep(ways);

}  // namespace

std::optional<int> NextWaypoint(const RouteLegs& legs, int index) {
  // An index below -1 starts at leg 0, and one at or past the last leg finds nothing.
  for (int i = std::max(index + 1, 0); i <= LastIndex(legs); ++i) {
    if (legs[i].HasPosition()) return i;
  }
  return std::nullopt;
}

std::optional<int> PreviousWaypoint(const RouteLegs& legs, int index) {
  for (int i = std::min(index - 1, LastIndex(legs)); i >= 0; --i) {
    if (legs[i].HasPosition()) return i;
  }
  return std::nullopt;
}

RouteWalk::RouteWalk(const RouteLegs& legs, LatLon start, int first, int last)
    : legs_(legs), from_(start), next_(std::max(first, 0)), last_(std::min(last, LastIndex(legs))) {}

bool RouteWalk::WalkOne() {
  for (; next_ <= last_; ++next_) {
    const RouteLeg& leg = legs_[next_];
    if (!leg.HasPosition()) continue;
    const DistanceCourse way =
        ways.Between(next_, from_, leg.pos, [&] { return GreatCircleDistanceCourse(from_, leg.pos); });
    // Braces are evaluated from left to right, so the stretch takes this leg's index and the old
    // from_. The increment belongs here because the return skips the loop's own ++next_.
    walked_.push_back({next_++, from_, leg.pos, way.distance, way.course});
    from_ = leg.pos;
    return true;
  }
  return false;
}

std::optional<RouteStretch> RouteWalk::At(std::size_t n) {
  while (walked_.size() <= n) {
    if (!WalkOne()) return std::nullopt;
  }
  return walked_[n];
}

// Moves walked_ out, including what At has already measured, so it takes an expiring walk.
std::vector<RouteStretch> RouteWalk::All() && {
  while (WalkOne()) {
  }
  return std::move(walked_);
}

std::vector<RouteStretch> WalkRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  return RouteWalk(legs, start, first, last).All();
}

double DistanceAlongRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  double distance = 0;
  for (const RouteStretch& stretch : WalkRoute(legs, start, first, last)) distance += stretch.distance_nm;
  return distance;
}

}  // namespace k40::deck
