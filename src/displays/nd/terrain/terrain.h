#pragma once

#include "support/side.h"

namespace k40::deck {

// Each refreshes its terrain samples when the aircraft has moved or turned enough to need it.
void SampleNdTerrain(Side side);
void SampleMiniMapTerrain();
void SampleTrackTerrain();

// The samplers only order their work, and EXEC orders the route's profile through `vsd_route_terrain_request`. This
// does a share of it each tick, so that no tick takes long; a tick that is busy with other work takes none, and the
// ticks after it take up its share.
void ContinueTerrainSampling(bool busy_tick = false);
void ForgetTerrain();

// The look-ahead check; its results are in `terrain_awareness`.
void CheckTerrainAhead();

}  // namespace k40::deck
