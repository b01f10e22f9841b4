#include "core/module.h"

namespace k40::deck {

void ModuleInit() {
  // PENDING
}

void ModuleDeinit() {
  // PENDING
}

std::vector<Gauge> MainModuleGauges() {
  // PENDING
  return {};
}

}  // namespace k40::deck
