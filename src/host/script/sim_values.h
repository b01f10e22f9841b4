#pragma once

#include <string_view>
#include <vector>

#include "host/simulator.h"

// The values that scripts call `sim.NAME`; docs/scripts.md lists them. Both throw UsageError for an unknown name.
namespace k40::sim {

double GetSimValue(Simulator& simulator, std::string_view name);
void SetSimValue(Simulator& simulator, std::string_view name, double value);
// The names of those that a script may set, but for the traffic's.
std::vector<std::string_view> SettableSimValues();

}  // namespace k40::sim
