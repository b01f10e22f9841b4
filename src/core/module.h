#pragma once

#include <vector>

#include "platform/gauge.h"
#include "support/module_edge.h"

namespace k40::deck {

inline ModuleEdge edge;

void ModuleInit();
void ModuleDeinit();
std::vector<Gauge> MainModuleGauges();

}  // namespace k40::deck
