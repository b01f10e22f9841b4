/*
 * Turns the simulator's GPS plan into the modified route. The plan is checked first, so a refused
 * one only posts a message. Each waypoint then becomes a leg, typed by looking for its identifier
 * in the navigation data near its position. Once the legs are in place, the airports, speeds,
 * route state and CDU page follow.
 */
#include "route/plans/gps_import.h"

#include <algorithm>

#include "cdu/state.h"
#include "common/messages.h"
#include "fmc/guidance_state.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "platform/gps_plan.h"
#include "route/modification.h"
#include "route/plans/new_route.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kSamePointNm = 5;
constexpr size_t kLongestNavaidIdent = 5;
constexpr int kHighestCruiseFt = 60000;  // as the CDU takes it

PointRefs NamesakesNear(const RouteLeg& leg, const PointList& list) {
  PointRefs points = list.WithIdent(leg.id);
  // Identifiers recur around the world, so a point counts only when it is less than 5 nm from the
  // leg.
  points.EraseIf([&](PointRef point) { return DistanceNm(point->pos, leg.pos) >= kSamePointNm; });
  return points;
}

// A VOR is preferred to the beacon of the same name that is listed just before it.
PointRef NavaidAt(const RouteLeg& leg) {
  const PointRefs navaids = NamesakesNear(leg, navdata.navaid_list);
  if (navaids.empty()) return nullptr;
  const bool vor_follows =
      navaids.size() > 1 && navaids[1].index() == navaids[0].index() + 1 && navaids[1]->kind == "V";
  return navaids[0]->kind != "V" && vor_follows ? navaids[1] : navaids[0];
}

void ClassifyFlightPlanWaypoint(RouteLeg& leg, bool is_end_of_route) {
  if (is_end_of_route) {
    // An end that is no known airport keeps the type of a new leg.
    if (navdata.airport_list.Find(leg.id)) leg.type = "APT";
  } else if (leg.id.size() > kLongestNavaidIdent) {
    leg.type = NamesakesNear(leg, navdata.intersection_list).empty() ? "WPT" : "INT";
  } else if (const PointRef navaid = NavaidAt(leg)) {
    leg.type = navaid->kind == "V" ? "VOR" : "NDB";
    leg.freq = navaid->freq;
  } else {
    leg.type = "WPT";
  }
}

RouteLegs LegsOfPlan(const std::vector<GpsWaypoint>& plan) {
  RouteLegs legs;
  for (const GpsWaypoint& waypoint : plan) {
    RouteLeg& leg = legs.emplace_back();
    leg.id = waypoint.ident.substr(0, kLongestLegIdent);
    leg.pos = {waypoint.latitude, waypoint.longitude};
    // The leg is already in the list, so a size of 1 marks the first waypoint and the plan's own
    // size the last.
    ClassifyFlightPlanWaypoint(leg, legs.size() == 1 || legs.size() == plan.size());
  }
  return legs;
}

}  // namespace

void ImportGpsFlightPlan(Side side) {
  if (!host->gps_plan) return;
  const std::vector<GpsWaypoint> plan = host->gps_plan->Waypoints();
  // Two is the least, because ReplaceModifiedLegs builds the first segment from legs 0 and 1.
  if (plan.size() < 2) return PostFmcAlert(side, Message::NoActiveGpsRoute);
  if (Count(plan) > kMostLegs) return PostFmcMessage(side, Message::PlanNotLoaded, "GPS ROUTE");

  const double highest_ft = std::ranges::max(plan, {}, &GpsWaypoint::altitude_ft).altitude_ft;
  // Set before OnFlightPlanEdited, which may dial it. A highest waypoint at 70000 ft gives 60000,
  // and a negative one gives 0.
  pending_entries.plan_cruise_alt = std::clamp(Truncate(highest_ft), 0, kHighestCruiseFt);
  ReplaceModifiedLegs(LegsOfPlan(plan));
  AdoptOriginOfNewRoute();
  AdoptDestinationOfNewRoute();
  ResetSpeedSchedule();
  loaded_plan.plan_loaded = loaded_plan.clear_holds_on_exec = true;
  if (!RouteAwaitsExec()) OnFlightPlanEdited();
  route.legs_edit_stpos = 1;
  progress.tod_pause_done = progress.tod_rate_done = progress.dest_pause_done = false;
  RestartFlightLogOnGround();

  cdus[side].fms_page = CduPageId::Rte;
  cdus[side].rte_page = 1;
}

}  // namespace k40::deck
