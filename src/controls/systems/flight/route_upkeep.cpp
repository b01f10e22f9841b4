/*
 * Looks after the route and what hangs on it between departure and shutdown: saving the flight,
 * airport data, runways in use, a message and the final clearing. Each job first tests whether it
 * applies and returns if not, so it can be called on every pass.
 */
#include <algorithm>

#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "common/readings.h"
#include "common/sim_requests.h"
#include "controls/state/radios.h"
#include "controls/systems/flight/flight.h"
#include "displays/units/info/state.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "navdata/surface/airport_surface.h"
#include "platform/runways_in_use.h"
#include "route/modification.h"
#include "route/state.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kSecondsBetweenSaves = 31;
constexpr double kMcpLoweredFt = 200;
constexpr double kShutDownN2 = 10;

int autosave_counter = 0;
[[maybe_unused]] const bool kept = start_values.Keep(autosave_counter);

// Runway 9 with side code 1 becomes 09L. A side code outside the table gives the number alone, and
// a number of 0 or less an empty text.
std::string Designator(RunwayInUse runway) {
  constexpr const char* kLetters[] = {"", "L", "R", "C", "W"};
  if (runway.number <= 0) return "";
  return Format("%02d%s", runway.number, HasIndex(kLetters, runway.side_code) ? kLetters[runway.side_code] : "");
}

void ReadActiveRunways(const std::string& airport) {
  // Emptied before asking, so that an airport without an answer does not show the runways of the
  // one before.
  runways_in_use = {};
  if (!host->runways_in_use) return;
  const AirportRunways answer = host->runways_in_use->At(airport);
  if (answer.takeoff.front().number == 0) return;
  std::ranges::transform(answer.takeoff, runways_in_use.active_takeoff_rwy.begin(), Designator);
  std::ranges::transform(answer.landing, runways_in_use.active_landing_rwy.begin(), Designator);
}

}  // namespace

void AutoSaveEnRoute() {
  const bool en_route = route.fms_fpln_active == RouteState::Active && flight_log.fplog_mode < LogPhase::Landing;
  if (!en_route || !config.PanelAutoSaveEnroute) return;
  // Counts only the passes flown en route and holds its value in between. From 0, the 31st such
  // pass brings it back to 0 and saves.
  autosave_counter = (autosave_counter + 1) % kSecondsBetweenSaves;
  // The simulator saves its flight, and the panel state with it.
  if (autosave_counter == 0) RequestFlightAutosave();
}

void LoadDestinationSurfaceHalfway() {
  if (FpCnt() < 1 || airport_surface_role != SurfaceRole::Origin) return;
  // Halfway is judged by direct distance to the first and the last leg's positions, not along the
  // route. The test for Origin above lets the load happen only while the origin's surface is the
  // one held.
  if (DistanceNm(flight.plane_pos, ActiveLeg(0).pos) > DistanceNm(flight.plane_pos, ActiveLeg(FpCnt()).pos)) {
    LoadAirportXml(SurfaceRole::Destination, route.route_destination);
  }
}

void RefreshRunwaysInUse() {
  const InfoAirport shown = info_format.info_airport_shown;
  if (!HasActiveRoute() || shown == InfoAirport::None || !config.DispAiActiveRwys) return;
  ReadActiveRunways(shown == InfoAirport::Departure ? route.route_origin : route.route_destination);
}

void WithdrawResetMcpAlt() {
  // With a cruise altitude of 35,000 ft the message goes once the selected altitude is below
  // 34,800 ft.
  if (!message_queues.scratchpad_message_posted || host_ap.apalt >= perf.cruise_alt - kMcpLoweredFt) return;
  RemoveFmcMessage("RESET MCP ALT");
  message_queues.scratchpad_message_posted = false;
}

void ClearRouteAfterFlight() {
  // Waits for the faster engine to run down, so the route is still there while either engine turns
  // at 10 or more.
  if (flight_log.fplog_mode != LogPhase::EndFlight || FasterEngineN2() >= kShutDownN2) return;
  ClearModifiedLegs();
  ResetRouteAndPerformance();
  for (const Side side : kSides) {
    cdus[side].fms_page = CduPageId::Rte;
    cdus[side].rte_page = 1;
  }
}

}  // namespace k40::deck
