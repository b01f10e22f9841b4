#pragma once

namespace k40::deck {

// Adds this tick's lateral guidance values to wptTurn.csv.
void LogWaypointTurn();

}  // namespace k40::deck
