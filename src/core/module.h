/*
 * Declares the module's entry points, which Linkage calls inside the edge.
 */
#pragma once

#include <vector>

#include "common/edge.h"
#include "platform/gauge.h"

namespace k40::deck {

void ModuleInit();
void ModuleDeinit();
std::vector<Gauge> MainModuleGauges();

}  // namespace k40::deck
