#pragma once

#include <string>

namespace k40::deck {

// Writes the active route to the flight-plan folder. False if the name would leave it, or the write failed.
bool SaveFlightPlanFile(const std::string& name);

// Reads a .RTE or .PLN file into the modified route and steps the route state. A load that fails changes nothing.
bool LoadFlightPlanFile(const std::string& name);

}  // namespace k40::deck
