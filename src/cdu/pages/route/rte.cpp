/*
 * Draws the RTE page and acts on its keys. Page 1 holds the airports, runway, flight number and
 * company route; later pages list the route's segments. DrawRtePage settles page and focus first,
 * lets DrawAirportPage or DrawSegmentPage handle keys and draw, and then adds the title and the
 * bottom prompts. Route state is shared, so what is shown follows a modification made on another
 * page too.
 */
#include "cdu/page.h"
#include "cdu/pages/route/rte_entries.h"
#include "cdu/pages/route/rte_focus.h"
#include "cdu/pages/route/segment_entries.h"
#include "cdu/route_pages_state.h"
#include "datalink/reminders.h"
#include "navdata/alternates.h"
#include "route/plans/stored_files.h"
#include "route/procedures/selection.h"
#include "route/segments.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// With an empty scratchpad the airport keys work in reverse and copy the field down. With nothing
// to copy, the unit gets the help message instead.
void CopyAirport(Cdu& cdu, const std::string& icao, Message help) {
  if (icao.empty() || icao == kNotSelected) return RejectEntry(cdu, help);
  cdu.scratchpad = icao;
}

void OnOriginKey(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return CopyAirport(cdu, route.route_origin, Message::OriginHelp);
  // The reminders survive unless EnterOrigin returns true.
  if (EnterOrigin(cdu)) ResetCrewReminders();
}

void OnDestinationKey(Cdu& cdu) {
  if (cdu.clicked_lsk == R1) cdu.focus_key = R1;
  if (cdu.scratchpad.empty()) return CopyAirport(cdu, route.route_destination, Message::DestinationHelp);
  EnterDestination(cdu);
}

void EnterFlightNumber(Cdu& cdu) {
  // The delete is tried first, so it is not taken for a flight number. A number of exactly the
  // longest length is accepted, and an empty scratchpad leaves the old one.
  if (TakeDelete(cdu)) return RejectEntry(cdu, Message::InvalidDelete);
  if (cdu.scratchpad.size() > kLongestFlightNumber) return RejectEntry(cdu, Message::FlightNumberHelp);
  if (!cdu.scratchpad.empty()) rte_entries.fms_fltno = cdu.TakeEntry();
}

void RequestRoute(Cdu& cdu) {
  cdu.fms_page = CduPageId::StoredPlans;
  ListStoredFlightPlans();
}

void OpenAlternates(Cdu& cdu) {
  BuildAlternateList();
  cdu.fms_page = CduPageId::AltnList;
}

void DrawAirport(CduScreen& screen, CduKeyCode key, const std::string& icao, const std::string& pending) {
  const int x = IsLeftKey(key) ? 34 : 217;
  screen.Label(key, IsLeftKey(key) ? "ORIGIN" : "DEST");
  screen.EntryBox({x, 46, 28, 12});
  // A pending airport shows only while the route is modified, and then wins over the route's own.
  // With neither, four empty cells mark the room for a code.
  if (IsRouteModified() && !pending.empty()) return screen.Inverse({x, 48}, pending);
  if (icao.empty() || icao == kNotSelected) return screen.Cells({x + 3, 49}, 4);
  screen.Large({x, 48}, icao);
}

void DrawRunway(CduScreen& screen) {
  screen.Label(L2, "RUNWAY");
  if (!HasRouteOrigin()) return;
  screen.EntryBox({34, 74, 33, 12});
  if (selection.fms_dep_rwy == kNotSelected) return screen.Data(L2, "-----");
  // A SID that serves one runway leaves it pending. With "09L" pending the field reads "RW09L" in
  // inverse until the modification ends.
  const bool pending = IsRouteModified() && selection.pending_dep_rwy != kNotSelected;
  if (pending) return screen.Inverse({34, 76}, "RW" + selection.pending_dep_rwy);
  screen.Data(L2, "RW" + selection.fms_dep_rwy);
}

void DrawFlightNumber(CduScreen& screen) {
  screen.Label(R2, "FLT NO");
  screen.EntryBox({180, 74, 65, 12});
  if (rte_entries.fms_fltno.empty()) return screen.Cells({183, 77}, kLongestFlightNumber);
  screen.canvas.Text(rte_entries.fms_fltno, {246, 76}, Bold(10), Align::Right);
}

void DrawAirportPage(CduScreen& screen) {
  // The third value switches a key: L2 needs an origin to have runways, and R6 needs a route in
  // some state other than None.
  screen.OnKeys({
      {L1, OnOriginKey},
      {L2, EnterDepartureRunway, HasRouteOrigin()},
      {R1, OnDestinationKey},
      {R2, EnterFlightNumber},
      {R3, EnterCompanyRoute},
      {R6, ActivateOrOpenPerfInit, route.fms_fpln_active != RouteState::None},
  });

  DrawAirport(screen, L1, route.route_origin, route.modified_origin);
  DrawAirport(screen, R1, route.route_destination, route.modified_destination);
  DrawRunway(screen);
  DrawFlightNumber(screen);
  screen.Label(L3, "ROUTE");
  screen.Prompt(L3, "<REQUEST", RequestRoute);
  screen.Label(R3, "CO ROUTE");
  screen.EntryBox({160, 102, 85, 12});
  screen.Fitted({159, 104}, Format("%14s", Latin1ForDisplay(route.co_route).c_str()));
  screen.Label(L5, "ROUTE");
  screen.Dashes({70, 145}, "--------------------------");
  screen.Data(L5, "<PRINT");
  screen.Prompt(R5, "ALTN>", OpenAlternates);
  // While the route is modified, DrawRtePage puts the ERASE prompt on this line.
  if (!IsRouteModified()) screen.Data(L6, "<RTE 2");
}

// The segments already flown are on no page.
int FirstSegmentOfPage(int page) {
  // Segments start on page 2, hence the 2 taken off. If segments 1 and 2 lie behind
  // modified_stpos, page 2 starts at 3 and page 3 at 3 + kSegmentsPerPage.
  int first = 1;
  while (first <= RouteSegmentCount() && SegmentAt(first).last_leg < route.modified_stpos) ++first;
  // With no segment still ahead, the list starts from 1 again.
  if (first > RouteSegmentCount()) first = 1;
  return first + kSegmentsPerPage * (page - 2);
}

void DrawSegmentRow(CduScreen& screen, int row, int number) {
  // Also reached for the blank row past the last segment, and below with number - 1, which is 0
  // for the first. SegmentAt has to accept numbers outside the list.
  const RouteSegment& segment = SegmentAt(number);
  const int y = CduDataY(row) + 1;
  screen.EntryBox({34, y - 2, 70, 12});
  screen.EntryBox({200, y - 2, 45, 12});
  if (number > RouteSegmentCount()) {
    screen.Large({34, y}, "------");
    screen.Large({210, y}, "-----");
  } else if (EndsInBreak(segment)) {
    screen.Small({131, CduLabelY(row)}, "THEN");
    screen.Large({34, y}, segment.to == kDiscontinuityId ? "------" : segment.via);
    screen.Cells({214, y + 1}, 5);
  } else {
    // The gap is told by the segment after it: its VIA turns to dashes and the label line above it
    // names the discontinuity.
    const bool after_break = EndsInBreak(SegmentAt(number - 1));
    // The top row's label line belongs to the column headers.
    if (after_break && row > 1) screen.Small({34, CduLabelY(row)}, "----------- ROUTE DISCONTINUITY  ------------");
    if (after_break && row == 1) screen.Small({94, CduLabelY(row)}, "ROUTE DISCONTINUITY");
    screen.Large({34, y}, after_break ? "------" : segment.via);
    screen.Fitted({195, y}, Format("%8s", segment.to.c_str()));
  }
}

void DrawSegmentPage(CduScreen& screen) {
  RunSegmentKey(screen, FirstSegmentOfPage(screen.cdu.rte_page), RtePageVersion::First);

  screen.Small({35, 35}, "  VIA");
  screen.Small({230, 35}, "TO");
  // Worked out anew, since the key just run may have changed the segments.
  int number = FirstSegmentOfPage(screen.cdu.rte_page);
  for (int row = 1; row <= kSegmentsPerPage; ++row, ++number) {
    screen.Offer(LeftKey(row));
    screen.Offer(RightKey(row));
    DrawSegmentRow(screen, row, number);
    // Breaks only after the row is drawn, so one blank row with live keys follows the last
    // segment.
    if (number > RouteSegmentCount()) break;
  }
  screen.Dashes({34, 175}, "-------------------------------");
}

}  // namespace

void DrawRtePage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  const int rte_page_count = RtePageCount();
  if (screen.StepPage(cdu.rte_page, rte_page_count)) {
    // A page change places the focus afresh, at R3 on page 1 and R1 elsewhere; the focus rules
    // apply only when the page stays.
    cdu.focus_key = cdu.rte_page == 1 ? R3 : R1;
  } else {
    screen.MoveFocus(RteFocusRules(cdu));
  }

  if (cdu.rte_page == 1) {
    DrawAirportPage(screen);
  } else {
    DrawSegmentPage(screen);
  }
  if (IsRouteModified()) screen.Prompt(L6, "<ERASE", EraseModification);
  // Read after the page body, because a key handled there may have changed the state.
  const RouteState state = route.fms_fpln_active;
  screen.Offer(R6, state != RouteState::None);
  if (state != RouteState::None) screen.Data(R6, state == RouteState::Entered ? "ACTIVATE>" : "PERF INIT>");

  screen.RouteStateWord({110, 25});
  screen.Large({132, 25}, "RTE 1", state == RouteState::Active ? White() : Cyan());
  screen.Small({225, 25}, Format("%2d/%-2d", cdu.rte_page, rte_page_count));
}

}  // namespace k40::deck
