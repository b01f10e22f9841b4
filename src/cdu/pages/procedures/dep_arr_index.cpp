/*
 * Draws the index page that leads to the departure and arrival lists. DrawDepArrIndexPage attaches
 * OpenDepartures to L1 when the route has an origin and OpenArrivals to R2 when it has a
 * destination. Either handler switches the unit to page 1 of its list page, clears the shared
 * selection flags and rebuilds the lists that page reads.
 */
#include "cdu/page.h"
#include "cdu/route_pages_state.h"
#include "route/procedures/lists.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

const FocusRules kCaptainFocus{.home = L1, .moves = {{L1, Enter, L1}, {R1, Enter, L1}, {R2, Enter, L1}}};

// A column shows transitions while its state is Chosen, so leaving that state brings the full list
// back, while the name in `selection` keeps its mark. Other states stay as they are.
void Relist(ProcedureListState& state) {
  if (state == ProcedureListState::Chosen) state = ProcedureListState::Relisted;
}

// Both pages open with their complete lists; what was chosen stays chosen.
void OpenDepartures(Cdu& cdu) {
  cdu.fms_page = CduPageId::Departures;
  cdu.departures_page = 1;
  Relist(departures.sid_list_state);
  departures.sid_trans_selected = departures.dep_runway_selected = false;
  BuildSidList(kNotSelected, kNotSelected);
  BuildDepartureRunwayList(kNotSelected);
}

void OpenArrivals(Cdu& cdu) {
  cdu.fms_page = CduPageId::Arrivals;
  cdu.arrivals_page = 1;
  Relist(arrivals.star_list_state);
  arrivals.star_trans_selected = arrivals.arr_runway_selected = false;
  arrivals.approach_selected = arrivals.approach_trans_selected = false;
  BuildStarList(kNotSelected, kNotSelected);
  BuildArrivalRunwayList(kNotSelected);
}

// Neither the second route nor another airport can be chosen.
void DrawUnusedLines(CduScreen& screen) {
  screen.Dashes({34, 89}, "------------     --------------");
  screen.Small({119, 91}, "RTE 2");
  screen.Dashes({34, 147}, "-------------------------------");
  screen.Large({34, 173}, "DEP");
  screen.Large({130, 173}, "OTHER");
  screen.Large({225, 173}, "ARR");
  screen.Large({34, 188}, "<");
  // The dashes start one unit left of their box: 41 for the box at 42, 213 for the one at 214.
  for (const int x : {42, 214}) {
    screen.EntryBox({x, 186, 29, 12});
    screen.Dashes({x - 1, 188}, "----");
  }
  screen.Data(R6, ">");
}

}  // namespace

void DrawDepArrIndexPage(CduScreen& screen) {
  if (screen.cdu.side == Side::Capt) screen.MoveFocus(kCaptainFocus);

  screen.Large({105, 25}, "DEP/ARR  INDEX");
  screen.PageNumber(1, 1);
  screen.Small({122, 35}, "RTE 1");
  if (IsRouteModified()) screen.Small({150, 35}, "(ACT)");
  if (route.route_origin != kNotSelected) {
    screen.Prompt(L1, "<DEP", OpenDepartures);
    screen.Large({127, 48}, route.route_origin);
    screen.Data(R1, "ARR>");
  }
  if (route.route_destination != kNotSelected) {
    screen.Large({127, 76}, route.route_destination);
    screen.Prompt(R2, "ARR>", OpenArrivals);
  }
  DrawUnusedLines(screen);
}

}  // namespace k40::deck
