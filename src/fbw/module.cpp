#include "fbw/module.h"

#include "fbw/host_link.h"
#include "fbw/inputs/dispatch.h"
#include "fbw/mcp_panel/gauge.h"
#include "fbw/server.h"
#include "fbw/sounds/sound_effects.h"
#include "panels/ground_service/gauge.h"
#include "panels/tcas/gauge.h"
#include "panels/tcp/gauges.h"

namespace k40::fbw {

void StartFlightControlModule() {
  OpenHostLink(
      [](const SimMessage& message) { edge.Enter("dispatch", [&] { DispatchFlightControlEvents(message); }); });
  OpenSoundEffects();
}

void StopFlightControlModule() {
  CloseHostLink();
  CloseSoundEffects();
}

std::vector<Gauge> FlightControlGauges() {
  return {FbwServerGauge(),  McpGauge(),        TcpKeypadGauge(), TcpScreenGauge(1),
          TcpScreenGauge(2), TcpScreenGauge(3), TcasGauge(),      ControlPanelGauge()};
}

}  // namespace k40::fbw
