#include "fbw/module.h"

#include "fbw/autoflight/state.h"
#include "fbw/cockpit_glue.h"
#include "fbw/host_link.h"
#include "fbw/inputs/dispatch.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/mcp_panel/gauge.h"
#include "fbw/schedule.h"
#include "fbw/server.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/systems/systems.h"
#include "fbw/thrust/state.h"
#include "fbw/tuning/state.h"
#include "panels/frequency_memory.h"
#include "panels/ground_service/doors.h"
#include "panels/ground_service/gauge.h"
#include "panels/tcas/gauge.h"
#include "panels/tcas/state.h"
#include "panels/tcp/gauges.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

// Every owner's records in the state headers but the module's edge, so that a module shut down and started again in
// the same process begins exactly as a freshly loaded one. Records private to a source file are kept there.
[[maybe_unused]] const bool kept = start_values.Keep(
    autoflight, mcp, guidance, ian, director, lateral, vertical, pilot, flight_computers, pitch_channel, roll_channel,
    yaw_channel, envelope, flaps, airframe, thrust_limits, engine_model, throttles, autobrake, apu, schedule,
    sound_volumes, host_state, tcp_radios, tcp_settings, tcp_screens, tcp_stored_freq, doors, tcas);

}  // namespace

void StartFlightControlModule() {
  OpenHostLink(
      [](const SimMessage& message) { edge.Enter("dispatch", [&] { DispatchFlightControlEvents(message); }); });
  OpenSoundEffects();
}

void StopFlightControlModule() {
  CloseHostLink();
  CloseSoundEffects();
  start_values.Restore();
}

std::vector<Gauge> FlightControlGauges() {
  return {FbwServerGauge(),  McpGauge(),        TcpKeypadGauge(), TcpScreenGauge(1),
          TcpScreenGauge(2), TcpScreenGauge(3), TcasGauge(),      ControlPanelGauge()};
}

}  // namespace k40::fbw
