/*
 * Finds and clears the chosen runways and procedures. A runway is held both as a designator and as
 * a position counted from 1, and the lookups go by position, giving null for 0 or a number beyond
 * the list. ResolveSelectedRunways brings the two into step by deriving the positions from the
 * designators and the end legs of the modified route.
 */
#include "route/procedures/selection.h"

#include <utility>

#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/procedures/items.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kAtThresholdNm = 0.01;

// The position of the runway that an airport leg uses. A panel state stores the position without the designator,
// so a position alone holds too, but only while the leg lies at that runway.
int RunwayPosition(const Airport& airport, const RouteLeg& leg, const std::string& designator, int stored_position) {
  // A designator such as "09" can exist at many airports, so a leg at another airport gives 0
  // before any name is compared.
  if (leg.id != airport.icao) return 0;
  // A chosen designator decides alone: if the airport lacks it the result is 0, without falling
  // back on the stored position.
  if (designator != kNotSelected) return FindRunwayPosition(airport, designator);
  const RunwayRecord* stored = Numbered(airport.runways, stored_position);
  // 0.01 NM is about 18.5 m.
  return stored && DistanceNm(stored->pos, leg.pos) < kAtThresholdNm ? stored_position : 0;
}

}  // namespace

const RunwayRecord* DepartureRunway() {
  return Numbered(airports.fmc_departure_airport.runways, selection.fms_dep_rwy_pos);
}

const RunwayRecord* DestinationRunway() {
  return Numbered(airports.fmc_arrival_airport.runways, selection.fms_dest_rwy_pos);
}

const ListRow* SelectedApproach() { return Numbered(selection.approach_rows, selection.fms_appr_row); }

int FindRunwayPosition(const Airport& airport, const std::string& designator) {
  for (int i = 0; i < Count(airport.runways); ++i) {
    if (airport.runways[i].designator == designator) return i + 1;
  }
  return 0;
}

void ClearDepartureSelection() {
  selection.fms_dep_rwy = kNotSelected;
  selection.pending_dep_rwy = kNotSelected;
  selection.fms_sid = kNotSelected;
  selection.fms_sid_trans = kNotSelected;
  selection.fms_dep_rwy_pos = 0;
  selection.fms_sid_idx = 0;
  procedure_items.sid_item_rwy = kNotSelected;
}

// Leaves the approach rows and the approach's names in place; with row 0, SelectedApproach returns
// null all the same.
void ClearArrivalSelection() {
  selection.fms_arr_rwy = kNotSelected;
  selection.fms_star = kNotSelected;
  selection.fms_star_trans = kNotSelected;
  selection.fms_dest_rwy_pos = 0;
  selection.fms_star_idx = 0;
  selection.fms_appr_row = 0;
}

void ResolveSelectedRunways() {
  // The pending runway must be taken over before the positions are worked out, as the departure
  // position is looked up from fms_dep_rwy. The exchange also empties the entry, so a second call
  // does not apply it again.
  if (selection.pending_dep_rwy != kNotSelected) {
    selection.fms_dep_rwy = std::exchange(selection.pending_dep_rwy, kNotSelected);
    procedure_items.sid_item_rwy = kNotSelected;
  }
  selection.fms_dep_rwy_pos =
      RunwayPosition(airports.fmc_departure_airport, ModifiedLeg(0), selection.fms_dep_rwy, selection.fms_dep_rwy_pos);
  selection.fms_dest_rwy_pos = RunwayPosition(airports.fmc_arrival_airport, route.modified_route_legs.back(),
                                              selection.fms_arr_rwy, selection.fms_dest_rwy_pos);
}

}  // namespace k40::deck
