#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/linkage.h"

namespace k40::sim {

// A module's two exports, and the library that holds them, if they are not linked in.
struct Module {
  const ModuleLinkage* linkage = nullptr;
  Import* imports = nullptr;
  std::shared_ptr<void> library;
};

// Both modules, from the root's Gauges folder.
std::vector<Module> LoadModules(const std::string& root);

}  // namespace k40::sim
