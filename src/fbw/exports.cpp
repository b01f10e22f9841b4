// The two records through which the simulator reaches the second module, ZXK40_2.

#include "fbw/module.h"
#include "platform/linkage.h"

using namespace k40;
using namespace k40::fbw;

extern "C" {

K40_EXPORT Import ImportTable[] = {{kHostImportId}, {}};

K40_EXPORT ModuleLinkage Linkage = {
    .init =
        [] {
          host = ImportTable[0].host;
          edge.Enter("start-up", StartFlightControlModule);
        },
    .deinit = [] { edge.Enter("shut-down", StopFlightControlModule); },
    .gauges =
        [] {
          std::vector<Gauge> gauges;
          edge.Enter("gauge table", [&] { gauges = FlightControlGauges(); });
          for (Gauge& gauge : gauges) gauge = edge.Guard(std::move(gauge));
          return gauges;
        },
    .hold = [](void (*work)(void*), void* context) { edge.Hold(work, context); },
};
}
