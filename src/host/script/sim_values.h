#pragma once

#include <string_view>

#include "host/simulator.h"

// The values that scripts call `sim.NAME`; docs/scripts.md lists them. Both throw UsageError for an unknown name.
namespace k40::sim {

double GetSimValue(Simulator& simulator, std::string_view name);
void SetSimValue(Simulator& simulator, std::string_view name, double value);

}  // namespace k40::sim
