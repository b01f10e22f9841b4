#pragma once

#include <string>

#include "cdu/state.h"
#include "route/leg.h"

// A leg's speed and altitude as the crew types them: "250/", "120A", "240/FL250AFL300B", "380S".

namespace k40::deck {

// Puts the scratchpad's constraint on that leg of the modified route, or rejects it and changes nothing.
void ApplyLegConstraintEntry(int leg, Cdu& cdu);

void DeleteLegConstraints(int leg);

// The leg's speed and altitude for the scratchpad; empty unless it has both.
std::string LegConstraintEntryText(const RouteLeg& leg);

// "A", "B" or nothing.
const char* AltitudeRuleSuffix(AltitudeRule rule);

inline bool HasAltitudeWindow(const RouteLeg& leg) { return leg.HasAltitudeRestriction() && leg.alt_restr == 0; }

}  // namespace k40::deck
