/*
 * Replaces the end of the modified route with the chosen approach. The chart items become legs,
 * everything behind the en-route part is removed, and the new legs are appended with the
 * destination last. Where the two parts do not meet, a discontinuity may go between them. What is
 * still needed from the old ending is read before the removal, and the positions that refer to
 * legs are corrected afterwards.
 */
#include "cdu/route_pages_state.h"
#include "common/config.h"
#include "navdata/airports.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/legs_from_items.h"
#include "support/text.h"

namespace k40::deck {
namespace {

struct RoleSpeed {
  const char* role;
  int knots;
};
constexpr RoleSpeed kRoleSpeeds[] = {{"IAF", 190}, {"FAF", 170}, {"MAP", 140}};
constexpr int kOtherFixKnots = 180;

int SpeedAt(const std::string& role) {
  for (const RoleSpeed& speed : kRoleSpeeds) {
    if (role == speed.role) return speed.knots;
  }
  return kOtherFixKnots;
}

RouteLeg ApproachLeg(const ChartItem& item, bool missed_approach) {
  RouteLeg leg = LegFromItem(item, "APPR");
  leg.appr_wpt_type = item.role;
  if (missed_approach) leg.via = kViaMissedApproach;
  if (missed_approach || leg.IsMissedApproachPoint()) leg.flyover = true;
  leg.restr_code = Restriction::Speed;
  leg.ias_restr = SpeedAt(item.role);
  // An altitude window is tried first; a single altitude is applied only if the text yields a
  // number other than 0.
  if (!ApplyAltitudeWindow(item.alt_text, leg) && LeadingInt(item.alt_text) != 0) ApplyAltitude(item.alt_text, 1, leg);
  return leg;
}

RouteLegs ApproachLegs() {
  RouteLegs legs;
  bool missed_approach = false;
  for (const ChartItem& item : procedure_items.approach_items) {
    // The flag is raised only after the missed approach point has been added, so that point stays
    // in even when the configuration leaves out the legs behind it.
    if (missed_approach && !config.IncludeMissedApproach) break;
    legs.push_back(ApproachLeg(item, missed_approach));
    if (legs.back().IsMissedApproachPoint()) missed_approach = true;
  }
  return legs;
}

// The last leg that is neither the destination, nor an earlier approach, nor the discontinuity before it.
int LastLegBeforeApproach() {
  const auto gives_way = [](const RouteLeg& leg) {
    return leg.appr_wpt_type == "IAF" || leg.appr_wpt_type == "FAF" || leg.via_type == "APPR" || leg.IsAirport() ||
           leg.id.empty();
  };
  // ModifiedLegCount is the index of the last leg. The walk stops at 0, which keeps the origin
  // although it is an airport too.
  int index = ModifiedLegCount();
  while (index > 0 && gives_way(ModifiedLeg(index))) --index;
  return ModifiedLeg(index).IsDiscontinuity() ? index - 1 : index;
}

void AppendLeg(RouteLeg leg) { InsertLeg(ModifiedLegCount() + 1, std::move(leg)); }

// Drops everything behind the en-route part, and leads from there to the approach's first leg.
void JoinRouteTo(RouteLeg& first) {
  const int last = LastLegBeforeApproach();
  // The route may have reached this fix before an earlier approach took the place of its leg.
  const bool joined_before = ModifiedLeg(last + 1).id == first.id;
  // Both comparisons must be made before RemoveLegs, which may take away the very legs they read.
  const bool ends_at_fix = last > 0 && ModifiedLeg(last).id == first.id;
  // With last at 5 of 8, legs 6 to 8 go. If leg 5 is already the approach's first fix, it goes
  // too, because the approach brings it again.
  RemoveLegs(ends_at_fix ? last : last + 1, ModifiedLegCount());
  if (ends_at_fix || joined_before || last <= 1 || !first.HasPosition()) return;

  RouteLeg discontinuity = DiscontinuityLeg();
  discontinuity.pos = first.pos;
  discontinuity.ias_restr = first.ias_restr;
  discontinuity.alt = first.alt;
  AppendLeg(std::move(discontinuity));
  first.via = kViaDirect;
}

// An aircraft already on the old approach flies the new one from its start.
void ResumeNoLaterThan(int index) {
  // An aircraft whose next leg lies at or before the first new one keeps its place.
  if (route.modified_stpos == kNoLeg || index >= route.modified_stpos) return;
  route.modified_stpos = index;
  route.pending_stpos = index;
  route.legs_edit_stpos = index;
}

// The database codes the hold that ends a missed approach by repeating its fix.
void HoldAtRepeatedLastFix() {
  const int index = ModifiedLegCount();
  RouteLeg& last = route.modified_route_legs.back();
  const RouteLeg& before = ModifiedLeg(index - 1);
  if (!last.IsMissedApproach() || before.id != last.id || before.pos.lat != last.pos.lat) return;
  last.type = "HOLD";
  AddHoldAtLeg(index, index - 2);
}

}  // namespace

void InsertApproachProcedure() {
  RouteLeg destination = DestinationLeg();
  destination.alt = airports.fmc_arrival_airport.elevation_ft;
  destination.rad_int = kUnset;
  CopyWeather(route.modified_route_legs.back(), destination);
  // Noted now, because the index of the last leg changes below and the end of descent must move
  // with the destination.
  const bool descent_ends_at_destination = route.modified_bod_pos == ModifiedLegCount();

  RouteLegs legs = ApproachLegs();
  RouteLeg none;
  // With no approach items a blank leg stands in, so the old ending is still cleared away.
  JoinRouteTo(legs.empty() ? none : legs.front());
  // JoinRouteTo may have added a discontinuity, so the first approach leg's index is known only
  // now: one past the present last leg.
  ResumeNoLaterThan(ModifiedLegCount() + 1);
  for (RouteLeg& leg : legs) AppendLeg(std::move(leg));
  // Must run before the destination is appended, while the last leg is still the approach's own.
  HoldAtRepeatedLastFix();
  AppendLeg(std::move(destination));
  if (descent_ends_at_destination) route.modified_bod_pos = ModifiedLegCount();

  if (HasActiveRoute() && route.stpos == FpCnt()) {
    route_pages.legs_page_mode = LegsPageMode::Edited;
    route.modified_lnav_segment.to_id = lnav.segment.to_id;
    route.modified_lnav_segment.to = lnav.segment.to;
  } else {
    RefreshModifiedSegment();
  }
  FinishRouteEdit();
}

}  // namespace k40::deck
