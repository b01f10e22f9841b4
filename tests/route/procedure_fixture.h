/*
 * Builds small procedures and inserts them the way the selection pages would: fill the selection,
 * build the items, insert. A test has to enter or activate a route first, and may choose again to
 * see an earlier insertion replaced.
 */
#pragma once

#include "route/procedures/items.h"
#include "route_fixture.h"

namespace k40::deck {

// The fixed longitude puts the items on one meridian, so courses between them are due north or
// south.
inline ChartItem Item(const char* ident, double lat, const char* role, const char* altitude,
                      const char* via = "ILS10R") {
  ChartItem item;
  item.ident = ident;
  item.position = {lat, -122.5};
  item.role = role;
  item.alt_text = altitude;
  item.via = via;
  return item;
}

inline ProcedureLeg StarLeg(const char* ident, const char* altitude, const char* transition, const char* runway) {
  ProcedureLeg leg;
  leg.ident = ident;
  leg.pos = {45.5, -122.5};
  leg.altitude_text = altitude;
  leg.transition = transition;
  leg.runway = runway;
  return leg;
}

class ProcedureInsertion : public RouteTest {
 protected:
  static void ChooseApproach(const char* first_fix = "IAFIX") {
    selection.fms_arr_rwy = selection.fms_appr_rwy = "10R";
    procedure_items.approach_items = {Item(first_fix, 45.3, "IAF", "3000+"), Item("FAFIX", 45.2, "FAF", "---"),
                                      Item("RW10R", 45, "MAP", "---"), Item("HOLDF", 44.8, "", "---"),
                                      Item("HOLDF", 44.8, "", "4000")};
    // No FinishRouteEdit follows here, unlike in the other two methods.
    InsertApproachProcedure();
  }

  static void ChooseStar(const char* transition) {
    Procedure star;
    // A transition name limits a leg to that transition, and a runway list to those runways. STARA
    // has neither and belongs to every choice.
    star.legs = {StarLeg("DDDDD", "---", "DDDDD", "---"), StarLeg("EEEEE", "---", "EEEEE", "---"),
                 StarLeg("STARA", "0800010000B", "", "---"), StarLeg("WEST", "6000-", "", "10R,10L"),
                 StarLeg("EAST", "6000", "", "28L")};
    airports.fmc_arrival_airport.stars = {star};
    selection.fms_star = "ARR1";
    // Counted from 1, so this is stars[0].
    selection.fms_star_idx = 1;
    procedure_items.star_item_trans = transition;
    BuildStarItems();
    InsertArrivalProcedure();
    FinishRouteEdit();
  }

  static void ChooseDeparture() {
    selection.fms_dep_rwy = "16L";
    selection.fms_sid = "DEP1";
    // Without this, a second call would add the legs twice.
    procedure_items.sid_items.clear();
    for (const ProcedureLeg& leg : airports.fmc_departure_airport.sids.at(0).legs) {
      procedure_items.sid_items.push_back(ChartItemFromLeg(leg));
    }
    InsertDepartureProcedure();
    FinishRouteEdit();
  }
};

}  // namespace k40::deck
