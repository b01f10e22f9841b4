#pragma once

#include "support/side.h"

namespace k40::deck {

// Each refreshes its terrain samples when the aircraft has moved or turned enough to need it.
void SampleNdTerrain(Side side);
void SampleMiniMapTerrain();
void SampleTrackTerrain();

// Rebuilds the VSD's terrain profile along the active route.
void SampleFlightPlanTerrain();

// The samplers only order their work. This does a share of it each tick, so that no tick takes long.
void ContinueTerrainSampling();
void ForgetTerrain();

// The look-ahead check; its results are in `terrain_awareness`.
void CheckTerrainAhead();

}  // namespace k40::deck
