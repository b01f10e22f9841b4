// The two records through which the simulator reaches the main module, zxk40.

#include "core/module.h"
#include "platform/linkage.h"

using namespace k40;
using namespace k40::deck;

extern "C" {

// The host's entry must stay first, because init reads its pointer from index 0.
K40_EXPORT Import ImportTable[] = {{kHostImportId}, {}};

K40_EXPORT ModuleLinkage Linkage = {
    .init =
        [] {
          // Set before ModuleInit, which already calls through host.
          host = ImportTable[0].host;
          edge.Enter("start-up", ModuleInit);
        },
    .deinit = [] { edge.Enter("shut-down", ModuleDeinit); },
    .gauges =
        [] {
          std::vector<Gauge> gauges;
          edge.Enter("gauge table", [&] { gauges = MainModuleGauges(); });
          // Each gauge is replaced by its guarded form, outside the edge call that built the list.
          for (Gauge& gauge : gauges) gauge = edge.Guard(std::move(gauge));
          return gauges;
        },
    .hold = [](void (*work)(void*), void* context) { edge.Hold(work, context); },
};
}
