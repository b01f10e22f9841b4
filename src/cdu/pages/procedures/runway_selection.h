#pragma once

#include "support/side.h"

namespace k40::deck {

// Rows are those of the runway column, from 1.
void SelectDepartureRunway(int row);
void SelectArrivalRunway(int row, Side side);

// The row of the chosen arrival runway; 0 when none.
int FindSelectedArrivalRow();

}  // namespace k40::deck
