#pragma once

namespace k40::deck {

// Far from a waypoint the speed target is not chosen afresh, so this watches for the speed restrictions meanwhile: it
// speeds up on climbing out of them and slows down ahead of them in the descent. Call it while VNAV is engaged.
void ApplySpeedRestrictions();

}  // namespace k40::deck
