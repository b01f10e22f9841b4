/*
 * Turns the choices in approach_reposition into a modified route that flies the chosen approach.
 * The choices are checked and the airport is loaded before the old flight is dropped. Then come a
 * two-leg route from the airport to itself, the selection of runway and approach, and the
 * insertion of the procedure. The flags and the segment from the aircraft's position come last,
 * because the reset at the start would wipe them.
 */
#include "cdu/route_pages_state.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/reposition.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// Needs the airport already loaded as the departure, since both legs are made from that record.
// The reset must come first: it cuts the active route to one blank leg and unselects origin and
// destination.
void StartRouteToSameAirport(const std::string& icao) {
  ResetRouteAndPerformance();
  ClearModifiedLegs();
  const RouteLeg airport = AirportLeg(airports.fmc_departure_airport);
  route.active_route_legs = {airport, airport};
  route.stpos = 1;
  route.bod_pos = 1;
  route.route_origin = icao;
  route.modified_origin = icao;
  if (LoadArrivalAirportFmc(icao)) route.route_destination = icao;

  const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, airport.pos);
  lnav.lnav_init_mode = false;
  lnav.active_wpt = airport.pos;
  lnav.dist_to_active_wpt = way.distance;
  // Subtracting the variation makes the bearing magnetic: 5 - 13 = -8, wrapped to 352.
  lnav.bearing_to_active_wpt = Wrap360(way.course - flight.mgvar);
  // Comes after the active legs are set, so that the modification starts from the new route.
  CopyActiveLegsToModified();
}

void SelectApproach(const RunwayRecord& runway, const ListRow& approach, const RepositionPoint& start) {
  selection.fms_appr_rwy = runway.designator;
  selection.fms_arr_rwy = runway.designator;
  selection.fms_dest_rwy_pos = FindRunwayPosition(airports.fmc_arrival_airport, runway.designator);
  selection.fms_appr = approach.text;
  selection.fms_appr_trans = start.name;
  // Counting down lets the lowest matching row win: if rows 2 and 4 are equal, 4 is stored first
  // and then replaced by 2. Without a match the row number stays as it was.
  for (int row = Count(selection.approach_rows); row >= 1; --row) {
    if (selection.approach_rows[row - 1] == approach) selection.fms_appr_row = row;
  }
  arrivals.arr_runway_selected = selection.fms_dest_rwy_pos > 0;
  arrivals.approach_selected = true;
  arrivals.approach_trans_selected = true;
}

}  // namespace

// The three pointers lead into the reposition airport and the reposition lists, so neither may be
// changed before the last use of `start` at the end.
void BuildRepositionRoute() {
  const ApproachReposition& choice = approach_reposition;
  const RunwayRecord* runway = Numbered(airports.reposition_airport.runways, choice.reposition_rwy_idx);
  const ListRow* approach = Numbered(choice.reposition_approach_rows, choice.reposition_appr_row);
  const RepositionPoint* start = Numbered(choice.reposition_points, choice.reposition_point_row);
  if (!runway || !approach || !start) return;
  // A failed load would cost the present origin its runways.
  if (!ReadAirport(choice.reposition_icao) || !LoadDepartureAirportFmc(choice.reposition_icao)) return;

  StartRouteToSameAirport(choice.reposition_icao);
  SelectApproach(*runway, *approach, *start);
  BuildApproachPreviewItems();
  InsertApproachProcedure();

  route.modified_lnav_segment.from_id = kViaDirect;
  route.modified_lnav_segment.from = flight.plane_pos;
  route_pages.legs_page_mode = LegsPageMode::Edited;
  route.dir_intercept = true;
  route.route_built = true;
  // Must follow the reset, which sets the cruise altitude to 0.
  perf.cruise_alt = Truncate(start->alt);
}

}  // namespace k40::deck
