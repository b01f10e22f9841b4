/*
 * Loads the two gauge modules from a root's Gauges folder and finds the two exports needed from
 * each; a missing library or export ends in a UsageError.
 */
#include "host/module_file.h"

#include "host/services/operating_system.h"
#include "host/usage_error.h"
#include "support/files.h"

namespace k40::sim {
namespace {

Module LoadModule(const std::string& path) {
  Library library = OpenLibrary(path);
  if (!library.handle) throw UsageError("cannot load a module: " + library.failure);
  // Braces evaluate from left to right, so the handle is moved away after both lookups have used
  // the library.
  Module module{static_cast<const ModuleLinkage*>(FindExport(library, "Linkage")),
                static_cast<Import*>(FindExport(library, "ImportTable")), std::move(library.handle)};
  if (!module.linkage || !module.imports) throw UsageError(path + " does not export Linkage and ImportTable");
  return module;
}

}  // namespace

std::vector<Module> LoadModules(const std::string& root) {
  return {LoadModule(RealPath(root + "/Gauges/" + ModuleFileName("zxk40"))),
          LoadModule(RealPath(root + "/Gauges/" + ModuleFileName("ZXK40_2")))};
}

}  // namespace k40::sim
