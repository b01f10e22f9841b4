#include "route/editing/legs.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void InsertLeg(int index, RouteLeg leg) {
  // PENDING
}

void RemoveLegs(int first, int count) {
  // PENDING
}

void ReplaceLeg(int index, RouteLeg leg) {
  // PENDING
}

RouteLeg LegToFix(const NavFix& fix) {
  // PENDING
  return {};
}

RouteLeg AirportLeg(const Airport& airport) {
  // PENDING
  return {};
}

void InsertWaypointAndDiscontinuity(int index) {
  // PENDING
}

void ReplaceLegWithDiscontinuity(int index) {
  // PENDING
}

void InsertDirectTo(int line, int waypoint, Side side) {
  // PENDING
}

int ModifiedActiveLegIndex() {
  // PENDING
  return {};
}

}  // namespace k40::deck
