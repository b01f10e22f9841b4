/*
 * Lists the legs ahead with their time, fuel and wind, and lets the crew request winds and load
 * them. The figures in a row come from DistanceToLeg, the distance along the route from the
 * aircraft. R6 runs a cycle kept in phase_flags: a request starts a delay, and once
 * wind_uplink_received is set the next press loads the winds.
 */
#include "cdu/pages/route/rte_data.h"

#include <algorithm>

#include "cdu/page.h"
#include "cdu/route_pages_state.h"
#include "controls/state/flight_phase.h"
#include "datalink/wind_uplink.h"
#include "fmc/estimates.h"
#include "navdata/geodesy.h"
#include "route/modification.h"
#include "support/clocks.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kRowsPerPage = 5;
constexpr double kSlowestAverageKt = 60;
constexpr RealSeconds kUplinkSeconds = 6_real_s;
constexpr RealSeconds kSentSeconds = 2_real_s;  // the last of them

void OpenWindPage(Cdu& cdu, int leg) {
  cdu.wind_leg = leg;
  cdu.fms_page = CduPageId::RteWind;
}

void RequestWinds(Cdu& cdu) {
  BeginRouteEdit();
  // A failed uplink returns before the delay starts, so the crew can ask again at once.
  if (!UplinkRouteWinds()) return RejectEntry(cdu, Message::WeatherDataNotFound, "INVALID WIND DATA UPLINK");
  phase_flags.wind_uplink_delay.Start(kUplinkSeconds);
  // Kept because the winds may be loaded from the other unit, while the age check goes to the one
  // that asked.
  route_pages.wind_uplink_cdu = cdu.side;
}

void LoadWinds() {
  CheckWindDataAge(route_pages.wind_uplink_cdu);
  // Clearing the flag turns the key back into a request.
  phase_flags.wind_uplink_received = false;
  if (HasActiveRoute()) MarkRouteEdited();
}

void OnUplinkKey(Cdu& cdu) {
  // Received winds come before the delay, so they can be loaded while it still runs. Otherwise a
  // running delay blocks a second request.
  if (phase_flags.wind_uplink_received) return LoadWinds();
  if (!phase_flags.wind_uplink_delay.Running()) RequestWinds(cdu);
}

void DrawUplinkPrompt(CduScreen& screen) {
  const RealSeconds delay = phase_flags.wind_uplink_delay.Left();
  screen.Offer(R6, delay <= kSentSeconds);
  // This compares by enumerator order, so states without an active route must be declared up to
  // Entered.
  if (route.fms_fpln_active <= RouteState::Entered) return screen.Data(R6, "POS REF>");
  if (phase_flags.wind_uplink_received) return screen.Data(R6, "LOAD>");
  // Of the six seconds, the first four read REQUESTING; the last two show SENT above the prompt.
  if (delay > kSentSeconds) return screen.Data(R6, "REQUESTING");
  if (delay > RealSeconds{}) screen.Small({180, 189}, "SENT");
  screen.Data(R6, "REQUEST>");
}

// Neither the missed approach nor the gap of a discontinuity counts.
double DistanceToLeg(int last) {
  double distance = 0;
  bool after_gap = false;
  LatLon from = flight.plane_pos;
  for (int index = route.stpos; index <= last; ++index) {
    const RouteLeg& leg = LegAt(RteDataLegs(), index);
    if (leg.IsMissedApproach()) continue;
    // For legs A, gap, B, C the sum takes the way to A, nothing for the gap or for B, and then B
    // to C.
    if (leg.HasPosition() && !after_gap) distance += DistanceNm(from, leg.pos);
    after_gap = !leg.HasPosition();
    from = leg.pos;
  }
  return distance;
}

void DrawWindMark(CduScreen& screen, int index, int y) {
  const auto& layers = LegAt(RteDataLegs(), index).wind_layers;
  // A leg without layers, or with no direction above 0, gets no mark.
  if (std::ranges::none_of(layers, [](const WindLayer& layer) { return layer.wind_dir > 0; })) return;
  // Inverse shows that these winds differ from those of the active leg with the same index.
  if (layers != ActiveLeg(index).wind_layers) return screen.Inverse({233, y}, "W");
  screen.Large({233, y}, "W");
}

void DrawRow(CduScreen& screen, int row, int index) {
  const int y = CduDataY(row);
  const double distance = DistanceToLeg(index);
  const bool active = HasActiveRoute() && index == route.stpos;
  screen.Large({34, y}, EtaAlongRoute(distance).Text());
  screen.Large({105, y}, LegAt(RteDataLegs(), index).id, active ? Magenta() : White());
  screen.Large({170, y}, CduWeightText(FuelAtDistance(distance)));
  DrawWindMark(screen, index, y);
  screen.Large({241, y}, ">");
}

void DrawRows(CduScreen& screen) {
  screen.Small({40, 35}, "ETA");
  screen.Small({105, 35}, "WAYPOINT");
  screen.Small({170, 35}, "FUEL");
  screen.Small({227, 35}, "WIND");
  if (route.stpos == kNoLeg) return;

  // With stpos 4, page 2 starts at leg 4 + 5 = 9.
  int index = route.stpos + kRowsPerPage * (screen.cdu.rte_data_page - 1);
  for (int row = 1; row <= kRowsPerPage && index <= LastIndex(RteDataLegs()); ++row, ++index) {
    // The index is captured by value, because the loop goes on changing it.
    screen.OnKey(RightKey(row), [index](Cdu& cdu) { OpenWindPage(cdu, index); });
    // At 60 kt or less the row stays blank, yet its key still opens the wind page.
    if (predictions.route_avg_ground_speed > kSlowestAverageKt) DrawRow(screen, row, index);
  }
}

}  // namespace

void DrawEraseOrLegsPrompt(CduScreen& screen) {
  if (IsRouteModified()) return screen.Prompt(L6, "<ERASE", EraseModification);
  screen.Prompt(L6, "<LEGS", OpenCduPage<CduPageId::Legs>);
}

void DrawRteDataPage(CduScreen& screen) {
  // Both ends count: 12 legs with stpos 4 leave 9 rows.
  const int page_count = CduPageCount(FpCnt() - route.stpos + 1, kRowsPerPage);
  screen.show_scratchpad = false;
  screen.MoveFocus();
  screen.StepPage(screen.cdu.rte_data_page, page_count);
  screen.OnKey(R6, OnUplinkKey);

  screen.RouteStateWord({110, 25});
  screen.Large({132, 25}, "RTE 1 DATA", route.fms_fpln_active == RouteState::Active ? White() : Cyan());
  screen.PageNumber(screen.cdu.rte_data_page, page_count, {230, 23});
  DrawRows(screen);
  screen.Small({34, 176}, "----------------------------------- WIND DATA");
  DrawEraseOrLegsPrompt(screen);
  DrawUplinkPrompt(screen);
}

}  // namespace k40::deck
