/*
 * Turns choices on the procedure pages into changes of the modified route. A Select function
 * stores the choice in `selection`; the Apply functions then rebuild the dependent lists, prepare
 * the procedure's items and insert them into the route. Choices cascade: an approach brings its
 * runway, and a runway applies the SID or STAR already chosen once more. BeginChoice may therefore
 * run several times for one key press.
 */
#include "cdu/pages/procedures/procedure_selection.h"

#include <algorithm>

#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "navdata/airports.h"
#include "route/modification.h"
#include "route/procedures/insertion.h"
#include "route/procedures/items.h"
#include "route/procedures/lists.h"
#include "route/procedures/selection.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// From 1; 0 when the list lacks it.
template <typename List, typename Projection = std::identity>
int NumberOf(const List& list, const std::string& name, Projection name_of = {}) {
  // The projection lets one search serve plain strings and records, through a pointer to the name
  // member. Of duplicates the first counts.
  const auto found = std::ranges::find(list, name, name_of);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

// An active route becomes modified before it is changed, so that one choice can go on to apply another.
void BeginChoice() {
  BeginRouteEdit();
  if (HasActiveRoute()) MarkRouteEdited();
}

// The transition of an earlier procedure must not lend its name to the new one.
void DropUnlisted(std::string& transition, const std::vector<IndexedRow>& rows) {
  if (NumberOf(rows, transition, &IndexedRow::text) == 0) transition = kNotSelected;
}

bool ServesOneRunway(const Procedure& sid) {
  // "09L" is one runway, "09L,09R" is not. An empty field and "---" name none.
  return !sid.runways.empty() && sid.runways != "---" && !Contains(sid.runways, ",");
}

void ApplySidSelection() {
  const DepartureAirport& origin = airports.fmc_departure_airport;
  BeginChoice();
  BuildSidTransitionList(selection.fms_sid, selection.fms_dep_rwy);
  // Needs the transition list built just above, since the old name is looked up in the new rows.
  DropUnlisted(selection.fms_sid_trans, origin.transition_rows);
  selection.fms_sid_idx = NumberOf(origin.sids, selection.fms_sid, &Procedure::name);
  BuildDepartureRunwayList(selection.fms_sid);

  procedure_items.sid_item_rwy = selection.fms_dep_rwy;
  const Procedure* sid = Numbered(origin.sids, selection.fms_sid_idx);
  // A SID missing from the airport's list has number 0 and ends here, before legs are inserted.
  if (!sid) return;
  // Such a SID overrides the chosen runway for its own items and as the pending one; fms_dep_rwy
  // keeps its value.
  if (ServesOneRunway(*sid)) procedure_items.sid_item_rwy = selection.pending_dep_rwy = sid->runways;
  procedure_items.sid_item_trans = selection.fms_sid_trans;
  BuildSidPreviewItems();
  InsertDepartureProcedure();
  FinishRouteEdit();
}

void ApplyStarSelection() {
  const ArrivalAirport& destination = airports.fmc_arrival_airport;
  BeginChoice();
  BuildStarTransitionList(selection.fms_star, selection.fms_arr_rwy);
  DropUnlisted(selection.fms_star_trans, destination.star_transition_rows);
  selection.fms_star_idx = NumberOf(destination.stars, selection.fms_star, &Procedure::name);
  BuildArrivalRunwayList(selection.fms_star);

  selection.fms_appr_rwy = selection.fms_arr_rwy;
  if (selection.fms_star_idx == 0) return;
  procedure_items.star_item_trans = selection.fms_star_trans;
  // Once an approach is chosen its list is left alone, so that the stored fms_appr_row is not
  // moved under it.
  if (!arrivals.approach_selected) BuildArrivalApproachList();
  BuildStarItems();
  InsertArrivalProcedure();
  FinishRouteEdit();
}

void ApplyApproachSelection() {
  BeginChoice();
  BuildApproachPreviewItems();
  InsertApproachProcedure();
}

// Moves the airport's leg to the runway's threshold.
void PlaceAtRunway(RouteLeg& leg, const Airport& airport, const std::string& designator, int& runway_position) {
  const int position = FindRunwayPosition(airport, designator);
  // Zero means that the airport lacks this runway; the stored position and the leg then stay as
  // they were.
  if (position == 0) return;
  runway_position = position;
  // The position is already stored by now, but a leg that is not the airport itself keeps its
  // place.
  if (leg.id != airport.icao) return;
  leg.pos = Numbered(airport.runways, position)->pos;
  leg.rwy = designator;
}

}  // namespace

void SelectDepartureSid(const std::string& name) {
  selection.fms_sid = name;
  ApplySidSelection();
}

void SelectSidTransition(const std::string& name) {
  selection.fms_sid_trans = name;
  ApplySidSelection();
}

void SelectArrivalStar(const std::string& name) {
  selection.fms_star = name;
  ApplyStarSelection();
}

void SelectStarTransition(const std::string& name) {
  selection.fms_star_trans = name;
  ApplyStarSelection();
}

void SelectDepartureRunway(int row) {
  const DepartureAirport& origin = airports.fmc_departure_airport;
  const std::string* runway = Numbered(origin.runway_rows, row);
  if (!runway) return;

  BeginChoice();
  selection.fms_dep_rwy = procedure_items.sid_item_rwy = *runway;
  PlaceAtRunway(route.modified_route_legs.front(), origin, *runway, selection.fms_dep_rwy_pos);
  departures.dep_runway_selected = true;
  // Both units show the same selection, and the runway column has just shrunk to one line.
  for (const Side side : kSides) cdus[side].departures_page = 1;
  // Fits the chosen SID to the new runway. This rebuilds runway_rows, into which `runway` points,
  // so the pointer is not used from here on.
  if (selection.fms_sid != kNotSelected) ApplySidSelection();
  // Has to follow ApplySidSelection, which sets the pending runway again for a SID that serves one
  // runway.
  selection.pending_dep_rwy = kNotSelected;  // or EXEC would bring back the runway of an earlier SID
  BuildSidList(selection.fms_dep_rwy, kNotSelected);
}

void SelectArrivalRunway(int row) {
  const ArrivalAirport& destination = airports.fmc_arrival_airport;
  const std::string* runway = Numbered(destination.runway_rows, row);
  if (!runway) return;

  BeginChoice();
  selection.fms_arr_rwy = selection.fms_appr_rwy = *runway;
  PlaceAtRunway(route.modified_route_legs.back(), destination, *runway, selection.fms_dest_rwy_pos);
  arrivals.arr_runway_selected = true;
  if (selection.fms_star != kNotSelected) ApplyStarSelection();
  BuildStarList(selection.fms_arr_rwy, kNotSelected);
}

void SelectApproach(int row) {
  const ListRow* approach = Numbered(selection.approach_rows, row);
  if (!approach) return;

  selection.fms_appr_row = row;
  selection.fms_appr = approach->text;
  selection.fms_arr_rwy = selection.fms_appr_rwy = approach->detail;
  // The row's fields are copied beforehand because this call can reach BuildArrivalApproachList.
  // If the runway is not listed the row is 0 and the call does nothing, though the runway names
  // set above remain.
  SelectArrivalRunway(FindSelectedArrivalRow());

  // Cleared before the approach is applied, so the transition of an earlier approach does not go
  // in with the new one.
  selection.fms_appr_trans = kNotSelected;
  arrivals.sel_approach_trans_row = 0;
  ApplyApproachSelection();
  BuildApproachTransitionList();
  arrivals.approach_selected = arrivals.approach_changed = true;
}

void SelectApproachTransition(int row) {
  const IndexedRow* transition = Numbered(airports.fmc_arrival_airport.approach_transition_rows, row);
  if (!transition) return;

  selection.fms_appr_trans = transition->text;
  arrivals.sel_approach_trans_row = row;
  // Applies the approach a second time, now with its transition.
  ApplyApproachSelection();
  arrivals.approach_trans_selected = true;
}

int FindSelectedArrivalRow() { return NumberOf(airports.fmc_arrival_airport.runway_rows, selection.fms_arr_rwy); }

}  // namespace k40::deck
