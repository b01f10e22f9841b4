#pragma once

#include "support/side.h"

namespace k40::deck {

// Adds a layer to a leg of the modified route, or tells that CDU that all four slots are taken.
void AddLegWindLayer(int leg, int altitude_ft, Side side);

// Orders the layers of a leg of the modified route by falling altitude, and empties those marked as deleted.
void SortLegWindLayers(int leg);

// Tailwind in knots between two legs of the active route, from the first one's layers.
double WindAtLegAltitude(int from_leg, int to_leg);

// The same from the descent forecast, where one is entered.
double WindAlongRoute(int from_leg, int to_leg);

}  // namespace k40::deck
