/*
 * Turns the chosen STAR into legs of the modified route. BuildStarItems first filters the
 * procedure into procedure_items.star_items, and InsertArrivalProcedure then reads that list, so
 * the items must be built before the insertion. The insertion strips the old STAR legs, searches
 * backwards for the last en-route leg, and either slips the items in before an approach or
 * rebuilds everything behind that leg.
 */
#include "navdata/airports.h"
#include "route/editing/legs.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/legs_from_items.h"
#include "route/procedures/selection.h"
#include "route/runway_data.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLowestRestrictionBeforeApproachFt = 100;
constexpr size_t kFirstSignPosition = 4;

bool IsFlown(const ProcedureLeg& leg) {
  const bool on_transition =
      leg.transition.empty() || leg.transition == procedure_items.star_item_trans || leg.transition_marker == "*";
  const bool for_runway = leg.runway.empty() || leg.runway == "---" || Contains(leg.runway, selection.fms_appr_rwy);
  return on_transition && for_runway;
}

RouteLeg ArrivalLeg(const ChartItem& item, int lowest_restriction_ft) {
  RouteLeg leg = LegFromItem(item, "STAR");
  // The window is tried first because it sets both bounds. A plain altitude below the threshold
  // leaves the leg unrestricted: 50 is dropped before an approach (limit 100) but kept in a
  // rebuilt tail (limit 1).
  if (!ApplyAltitudeWindow(item.alt_text, leg) && LeadingInt(item.alt_text) >= lowest_restriction_ft) {
    ApplyAltitude(item.alt_text, kFirstSignPosition, leg);
  }
  return leg;
}

// A leg tagged "SIDSTAR" counts as en route, so it stays in front of the new arrival.
bool IsEnRoute(const RouteLeg& leg) {
  if (leg.id.empty() || leg.IsAirport() || leg.IsDiscontinuity()) return false;
  if (leg.via_type.empty()) return leg.appr_wpt_type != "FAF";
  return leg.via_type != "STAR" && leg.via_type != "APPR";
}

bool ApproachStartsAt(int index) {
  const RouteLeg& leg = ModifiedLeg(ModifiedLeg(index).IsDiscontinuity() ? index + 1 : index);
  return index < ModifiedLegCount() && (leg.via_type == "APPR" || leg.appr_wpt_type == "FAF");
}

void InsertBeforeApproach(int index) {
  for (const ChartItem& item : procedure_items.star_items) {
    InsertLeg(index++, ArrivalLeg(item, kLowestRestrictionBeforeApproachFt));
  }
  if (!route.modified_route_legs.back().IsAirport()) return InsertLeg(ModifiedLegCount() + 1, DestinationLeg());
  ReplaceLeg(ModifiedLegCount(), DestinationLeg());
}

void ReplaceTail(int first) {
  RouteLegs& legs = route.modified_route_legs;
  // Must be read before the removal, which changes the last index and discards the old destination
  // with its altitude.
  const bool descent_ends_at_destination = route.modified_bod_pos == ModifiedLegCount();
  RouteLeg destination = DestinationLeg();
  if (descent_ends_at_destination) destination.alt_restr = legs.back().alt_restr;

  RemoveLegs(first, ModifiedLegCount());
  for (const ChartItem& item : procedure_items.star_items) {
    // An item at the fix where the kept route ends adds no second leg. If that fix closes the SID,
    // its leg is retagged to belong to both procedures.
    if (legs.back().id != item.ident) {
      InsertLeg(ModifiedLegCount() + 1, ArrivalLeg(item, 1));
    } else if (legs.back().via_type == "SID") {
      legs.back().via_type = "SIDSTAR";
    }
  }
  InsertLeg(ModifiedLegCount() + 1, std::move(destination));
  if (descent_ends_at_destination) route.modified_bod_pos = ModifiedLegCount();
}

}  // namespace

void BuildStarItems() {
  std::vector<ChartItem>& items = procedure_items.star_items;
  items.clear();
  const Procedure* star = Numbered(airports.fmc_arrival_airport.stars, selection.fms_star_idx);
  if (!star) return;

  const std::string& transition = procedure_items.star_item_trans;
  const bool has_transition = !transition.empty() && transition != kNotSelected;
  // The transition comes first here, as in "TRANS.STAR", whereas SidLabel puts the procedure
  // first.
  const std::string via = has_transition ? transition + "." + selection.fms_star : selection.fms_star;
  for (const ProcedureLeg& leg : star->legs) {
    if (!IsFlown(leg)) continue;
    ChartItem item = ChartItemFromLeg(leg);
    if (!items.empty()) item.via = via;
    items.push_back(std::move(item));
  }
}

void InsertArrivalProcedure() {
  // Going backwards keeps the indexes still to be visited valid when a leg is removed. The origin
  // and the last leg are left out.
  for (int i = ModifiedLegCount() - 1; i >= 1; --i) {
    if (ModifiedLeg(i).via_type == "STAR") RemoveLegs(i);
  }
  if (!route.modified_route_legs.back().IsAirport()) {
    LoadDestinationRunwayData(RunwayDataUse::LastModifiedLeg, route.modified_origin);
  }

  // With airway legs at 1 to 3, a discontinuity at 4 and the approach from 5, the search stops at
  // 3. ApproachStartsAt(4) looks past the discontinuity, and the arrival goes in at 4.
  int last_en_route = ModifiedLegCount();
  while (last_en_route > 0 && !IsEnRoute(ModifiedLeg(last_en_route))) --last_en_route;
  if (ApproachStartsAt(last_en_route + 1)) {
    InsertBeforeApproach(last_en_route + 1);
  } else {
    ReplaceTail(last_en_route + 1);
  }
  MergeRepeatedFixes("SID");
  RefreshModifiedSegment();
}

}  // namespace k40::deck
