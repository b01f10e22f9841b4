/*
 * Runs and draws the departures page, with SIDs or their transitions on the left and runways on
 * the right. DrawDeparturesPage applies the key press first and draws afterwards, so a choice
 * shows in the same pass. One page number steps both columns, and the choices live in shared state
 * that the selection functions change.
 */
#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/procedures/procedure_column.h"
#include "cdu/pages/procedures/procedure_selection.h"
#include "navdata/airports.h"
#include "route/procedures/selection.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// The members are references, so the column sees lists rebuilt in place, and what RunProcedureKey
// writes lands in `departures` itself.
const ProcedureColumn kSids{
    .heading = "SIDS",
    .none_text = "- N O N E -",
    .none_line = 2,
    .rows = airports.fmc_departure_airport.sid_rows,
    .transition_rows = airports.fmc_departure_airport.transition_rows,
    .chosen = selection.fms_sid,
    .chosen_transition = selection.fms_sid_trans,
    .list_state = departures.sid_list_state,
    .transition_selected = departures.sid_trans_selected,
    .select = SelectDepartureSid,
    .select_transition = SelectSidTransition,
};

int DeparturesPageCount() {
  return std::max(kSids.PageCount(), CduPageCount(Count(airports.fmc_departure_airport.runway_rows), kListLines));
}

void DrawRunway(CduScreen& screen, int line, const std::string& runway) {
  screen.Large({230, CduDataY(line)}, runway);
  if (runway == selection.fms_dep_rwy) DrawSelectionMark(screen, RightKey(line));
}

void DrawRunways(CduScreen& screen, int page) {
  screen.Label(R1, "RUNWAYS");
  if (departures.dep_runway_selected) return DrawRunway(screen, 1, selection.fms_dep_rwy);
  for (int line = 1; line <= kListLines; ++line) {
    const std::string* runway = Numbered(airports.fmc_departure_airport.runway_rows, ListRowAt(page, line));
    if (!runway) break;
    DrawRunway(screen, line, *runway);
    screen.Offer(RightKey(line), !arrivals.approach_trans_selected);
  }
}

// The captain's focus slides down from a key that offers nothing.
void SkipInactiveKeys(CduScreen& screen) {
  CduKeyCode& focus = screen.cdu.focus_key;
  const bool slides = IsLeftKey(focus) ? kSids.ShowsTransitions() : !departures.dep_runway_selected;
  if (screen.cdu.side != Side::Capt || !slides) return;
  while (IsLineKey(focus) && !screen.IsOffered(focus)) focus = StandardFocusMove(focus, CduNavCommand::Down);
}

}  // namespace

void DrawDeparturesPage(CduScreen& screen) {
  int& page = screen.cdu.departures_page;
  MoveProcedureFocus(screen);
  screen.StepPage(page, DeparturesPageCount());
  RunProcedureKey(kSids, screen.key, page);
  // R6 is the ROUTE prompt, not a row. Once a runway is chosen the list is hidden, so a key must
  // not pick from it. On page 2, R3 means row 8.
  if (IsRightKey(screen.key) && screen.key != R6 && !departures.dep_runway_selected) {
    SelectDepartureRunway(ListRowAt(page, RowOf(screen.key)));
  }

  screen.Large({90, 23}, Format("%4s DEPARTURES", route.route_origin.c_str()));
  // Counted again, because the key may have changed the lists.
  screen.Small({225, 23}, Format("%2d/%2d", page, DeparturesPageCount()));
  screen.Small({124, 35}, "RTE 1");
  if (IsRouteModified()) screen.Small({150, 35}, "(ACT)");
  DrawProcedureColumn(screen, kSids, page);
  DrawRunways(screen, page);
  DrawProcedureFooter(screen);
  // Must come last: it asks which keys this pass has offered.
  SkipInactiveKeys(screen);
}

}  // namespace k40::deck
