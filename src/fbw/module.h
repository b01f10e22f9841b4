/*
 * Declares the module's start and stop, its gauges, and the edge through which the host's messages
 * reach the dispatcher.
 */
#pragma once

#include <vector>

#include "platform/gauge.h"
#include "support/module_edge.h"

namespace k40::fbw {

// Inline, so that the source files including this header share one object.
inline ModuleEdge edge;

void StartFlightControlModule();
void StopFlightControlModule();
std::vector<Gauge> FlightControlGauges();

}  // namespace k40::fbw
