#pragma once

#include "cdu/state.h"

// The entries that the RTE page and its second version share.

namespace k40::deck {

inline constexpr int kSegmentsPerPage = 5;

// The airports, then the segments with a blank row behind them.
int RtePageCount();

bool HasRouteOrigin();
bool HasRouteDestination();

// Each does nothing with an empty scratchpad. A new origin, for which the result is true, starts a new route.
bool EnterOrigin(Cdu& cdu);
void EnterDestination(Cdu& cdu);
void EnterDepartureRunway(Cdu& cdu);
void EnterCompanyRoute(Cdu& cdu);

void ActivateOrOpenPerfInit(Cdu& cdu);

}  // namespace k40::deck
