#pragma once

#include <string>

// The choices of DEPARTURES and ARRIVALS. Each goes into the modified route at once, for EXEC or ERASE.

namespace k40::deck {

void SelectDepartureSid(const std::string& name);
void SelectSidTransition(const std::string& name);
void SelectArrivalStar(const std::string& name);
void SelectStarTransition(const std::string& name);

// Rows are those of the page's lists, from 1. A row outside the list changes nothing.
void SelectDepartureRunway(int row);
void SelectArrivalRunway(int row);
void SelectApproach(int row);  // and its runway
void SelectApproachTransition(int row);

// The row of the chosen arrival runway; 0 when none.
int FindSelectedArrivalRow();

}  // namespace k40::deck
