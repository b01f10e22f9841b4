#include "displays/nd/terrain.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void SampleNdTerrain(Side side) {
  // PENDING
}

void SampleMiniMapTerrain() {
  // PENDING
}

void SampleTrackTerrain() {
  // PENDING
}

void SampleFlightPlanTerrain() {
  // PENDING
}

void CheckTerrainAhead() {
  // PENDING
}

}  // namespace k40::deck
