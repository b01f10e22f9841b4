#include "navdata/nearby.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void CollectNearbyAirports(LatLon centre) {
  // PENDING
}

void CollectMapAirports(LatLon centre) {
  // PENDING
}

void CollectNearbyAirwayFixes(LatLon centre) {
  // PENDING
}

void CollectMapFixes(LatLon centre) {
  // PENDING
}

void CollectNearbyNavaids(LatLon centre) {
  // PENDING
}

void CollectMapNavaids(LatLon centre) {
  // PENDING
}

void CollectNearbyVors() {
  // PENDING
}

void CollectNearbyLandmarks(LatLon centre) {
  // PENDING
}

void UpdateMapAirports(LatLon centre) {
  // PENDING
}

void UpdateMapFixes(LatLon centre) {
  // PENDING
}

void UpdateMapNavaids(LatLon centre) {
  // PENDING
}

}  // namespace k40::deck
