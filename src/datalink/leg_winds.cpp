/*
 * Accepts wind layers for route legs without storing them, and answers both wind queries with 0
 * whatever legs are given.
 */
#include "datalink/leg_winds.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void AddLegWindLayer(int leg, int altitude_ft, Side side) {
  // PENDING
}

void SortLegWindLayers(int leg) {
  // PENDING
}

double WindAtLegAltitude(int from_leg, int to_leg) {
  // PENDING
  return {};
}

double WindAlongRoute(int from_leg, int to_leg) {
  // PENDING
  return {};
}

}  // namespace k40::deck
