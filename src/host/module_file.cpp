#include "host/module_file.h"

#include <dlfcn.h>

#include "host/usage_error.h"
#include "support/files.h"

namespace k40::sim {
namespace {

Module LoadModule(const std::string& path) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw UsageError(std::string("cannot load a module: ") + dlerror());
  Module module{static_cast<const ModuleLinkage*>(dlsym(library, "Linkage")),
                static_cast<Import*>(dlsym(library, "ImportTable")),
                {library, dlclose}};
  if (!module.linkage || !module.imports) throw UsageError(path + " does not export Linkage and ImportTable");
  return module;
}

}  // namespace

std::vector<Module> LoadModules(const std::string& root) {
  return {LoadModule(RealPath(root + "/Gauges/zxk40.so")), LoadModule(RealPath(root + "/Gauges/ZXK40_2.so"))};
}

}  // namespace k40::sim
