// A second version of the RTE page, on the same route. Only a panel state can bring it up.

#include "cdu/page.h"
#include "cdu/pages/route/rte_entries.h"
#include "cdu/pages/route/segment_entries.h"
#include "cdu/route_pages_state.h"
#include "route/procedures/selection.h"
#include "route/segments.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// These texts do not depend on the route; the fields around them are drawn separately.
constexpr FixedText kLabels[] = {
    {"  ORIGIN", {35, 35}}, {"DEST", {225, 35}},   {"  RUNWAY", {34, 63}},
    {"FLT NO", {214, 63}},  {"  ROUTE", {35, 91}}, {"  CO   ROUTE", {190, 91}},
};
constexpr FixedText kPrompts[] = {
    {"<REQUEST", {34, 104}},
    {"<PRINT", {34, 132}},
    {"ALTN>", {219, 132}},
    {"<RTE 2", {34, 160}},
};

void DrawAirports(CduScreen& screen) {
  screen.EntryBox({34, 47, 27, 12});
  // The order of the tests matters: a pending origin shows even when the route has none yet, while
  // the destination below must exist before its pending value is looked at.
  if (IsRouteModified() && !route.modified_origin.empty()) {
    screen.Inverse({34, 48}, route.modified_origin);
  } else if (route.route_origin == kNotSelected) {
    screen.Cells({37, 49}, 4);
  } else {
    // The padding lines codes up on the right: "KSEA" becomes " KSEA", and a shorter code gets
    // more blanks.
    screen.Large({28, 48}, Format("%5s", route.route_origin.c_str()));
  }

  screen.EntryBox({213, 47, 28, 12});
  if (!HasRouteDestination()) {
    screen.Cells({217, 49}, 4);
  } else if (IsRouteModified() && !route.modified_destination.empty()) {
    screen.Inverse({214, 48}, route.modified_destination);
  } else {
    screen.Large({208, 48}, Format("%5s", route.route_destination.c_str()));
  }
}

void DrawRunway(CduScreen& screen) {
  if (!HasRouteOrigin()) return;
  screen.EntryBox({34, 75, 65, 12});
  if (selection.fms_dep_rwy == kNotSelected) return screen.Data(L2, "-----");
  const bool pending = IsRouteModified() && selection.pending_dep_rwy != kNotSelected;
  // The runway stands here without the "RW" prefix: "09L" pending is drawn as "09L".
  if (pending) return screen.Inverse({34, 76}, selection.pending_dep_rwy);
  screen.Data(L2, selection.fms_dep_rwy);
}

void DrawAirportPage(CduScreen& screen) {
  screen.OnKeys({{L1, EnterOrigin}, {L2, EnterDepartureRunway}, {R1, EnterDestination}, {R3, EnterCompanyRoute}});
  screen.Offer(R2);
  // These two look inactive, but work.
  if (screen.key == L3) screen.cdu.fms_page = CduPageId::StoredPlans;
  if (screen.key == R6) ActivateOrOpenPerfInit(screen.cdu);

  DrawTexts(screen.canvas, kLabels, Bold(8));
  DrawTexts(screen.canvas, kPrompts, Bold(10));
  screen.Fitted({35, 118}, "  ROUTE  ---------------------------------------");
  DrawAirports(screen);
  DrawRunway(screen);
  screen.EntryBox({183, 75, 65, 12});
  // Without a number the cells stand alone, as the empty text drawn next adds nothing.
  if (rte_entries.fms_fltno.empty()) screen.Cells({186, 77}, 10);
  screen.Large({185, 76}, rte_entries.fms_fltno);
  screen.EntryBox({183, 103, 65, 12});
  screen.Fitted({185, 104}, Latin1ForDisplay(route.co_route));
}

void DrawSegmentRow(CduScreen& screen, int row, int number) {
  // SegmentAt is called for the blank row past the end too, and with 0 when the first segment
  // looks back for a break.
  const RouteSegment& segment = SegmentAt(number);
  const int y = CduDataY(row);
  screen.EntryBox({34, y - 1, 70, 12});
  screen.EntryBox({200, y - 1, 45, 12});
  if (number > RouteSegmentCount()) {
    screen.Large({34, y}, "------");
    screen.Large({210, y}, "-----");
  } else if (EndsInBreak(segment)) {
    // A segment that is only the discontinuity has no VIA to show; one that ends in a break keeps
    // its VIA and leaves TO as empty cells.
    screen.Large({34, y}, segment.to == kDiscontinuityId ? "------" : segment.via);
    screen.Small({180, CduLabelY(row)}, "THEN");
    screen.Cells({214, y + 1}, 5);
  } else {
    const bool after_break = EndsInBreak(SegmentAt(number - 1));
    if (after_break) screen.Small({75, CduLabelY(row)}, "- -  ROUTE DISCONTINUITY  -");
    screen.Large({34, y}, after_break ? "------" : segment.via);
    screen.Fitted({201, y}, Format("%7s", segment.to.c_str()));
  }
}

void DrawSegmentPage(CduScreen& screen) {
  // Page 2 starts at segment 1 and page 3 at 1 + kSegmentsPerPage. Segments already flown are
  // counted like the rest.
  int number = 1 + kSegmentsPerPage * (screen.cdu.rte_page - 2);
  RunSegmentKey(screen, number, RtePageVersion::Second);

  screen.Small({35, 35}, "  VIA");
  screen.Small({230, 35}, "TO");
  for (int row = 1; row <= kSegmentsPerPage; ++row, ++number) {
    const bool blank = number > RouteSegmentCount();
    // Row 1 is offered even when blank, so a route without segments still has live keys; a blank
    // row further down has none.
    screen.Offer(LeftKey(row), row == 1 || !blank);
    screen.Offer(RightKey(row), row == 1 || !blank);
    DrawSegmentRow(screen, row, number);
    // The first blank row is drawn as dashes, and nothing follows it.
    if (blank) break;
  }
  screen.Large({30, 175}, "----------------------");
}

}  // namespace

// Steps the page and handles L6, then lets the page body run its keys and draw, and last adds the
// title and bottom line. The order lets a key press show in the same pass.
void DrawRte2Page(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  const int rte_page_count = RtePageCount();
  screen.StepPage(cdu.rte_page, rte_page_count);
  // The L6 label drawn at the end is text without a handler, so the key is handled here. Erasing
  // before the body is drawn means that the fields already show the route without its changes.
  if (screen.key == L6 && IsRouteModified()) EraseModification(cdu);
  if (cdu.rte_page == 1) {
    DrawAirportPage(screen);
  } else {
    DrawSegmentPage(screen);
  }

  // Read after the body, where R6 may have changed it.
  const RouteState state = route.fms_fpln_active;
  screen.RouteStateWord({110, 25});
  screen.Large({135, 25}, "RTE", state == RouteState::Active ? White() : Cyan());
  screen.Small({218, 25}, Format("%2d / %-2d", cdu.rte_page, rte_page_count));
  if (IsRouteModified()) screen.Data(L6, "<ERASE");
  // Entered is the one state that still offers activation; without a route the line stays empty.
  if (state != RouteState::None) screen.Data(R6, state == RouteState::Entered ? "ACTIVATE>" : "PERF INIT>");
}

}  // namespace k40::deck
