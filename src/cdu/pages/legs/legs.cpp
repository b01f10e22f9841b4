/*
 * Draws the LEGS page, where a hold takes a row of its own besides its leg, so pages and legs do
 * not match by simple multiplication. Each drawing fixes the page and its first leg, brings the
 * map centre and focus in line, runs a pressed key, and then draws the rows and a bottom line
 * chosen by the page mode.
 */
#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/legs/legs_view.h"
#include "cdu/route_pages_state.h"
#include "displays/nd/state.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

int LegsPageCount() {
  const int start = LegsShowActiveRoute() ? route.stpos : route.legs_edit_stpos;
  // Leg 3 to leg 12 with one hold makes 12 - 3 + 1 + 1 = 11 rows, which is three pages at five
  // rows each.
  return CduPageCount(LastIndex(ShownLegs()) - start + HoldCount() + 1, kLegsPerPage);
}

// Every hold on the pages before counts as a row of its own.
int FirstLegOfPage(int page) {
  int first = FirstShownLeg() + kLegsPerPage * (page - 1);
  if (page == 1) return first;
  // With five rows a page and leg 1 first, page 2 would begin at leg 6. A hold at leg 3 used one
  // row of page 1, so it begins at leg 5. The limit of the loop moves back with each hold found.
  for (int i = LegsShowActiveRoute() ? route.stpos : 1; i < first; ++i) {
    if (LegAt(ShownLegs(), i).hold_pos > 0) --first;
  }
  return std::max(first, 1);
}

FocusRules LegsFocus(Side side, int rows) {
  // After R6 the focus goes on to Exec while the route is merely entered, as R6 is then the
  // ACTIVATE key.
  const CduKeyCode after_r6 = route.fms_fpln_active == RouteState::Entered ? Exec : L1;
  FocusRules rules{.home = L1, .moves = {{L6, Up, L4}, {R6, Up, R4}, {R6, Enter, after_r6}}};
  for (int row = 1; row <= kLegsPerPage; ++row) {
    const bool bottom = row == kLegsPerPage;
    rules.moves.push_back({LeftKey(row), Enter, RightKey(row)});
    rules.moves.push_back({RightKey(row), Enter, bottom ? R5 : LeftKey(row + 1)});
    if (bottom || row < rows) continue;
    // From the last filled row the captain's focus drops past the empty rows to the bottom one; on
    // the other side Down stays where it is.
    const int below = side == Side::Capt ? kCduRows : row;
    rules.moves.push_back({LeftKey(row), Down, LeftKey(below)});
    rules.moves.push_back({RightKey(row), Down, RightKey(below)});
  }
  return rules;
}

void DrawPrompts(CduScreen& screen) {
  if (!IsRouteModified()) screen.Data(L6, "<RTE 2 LEGS");
  // Plan mode comes before the route state, so STEP is shown even without a route.
  if (nd_settings[screen.cdu.side].nd_mode == NdMode::Plan) return screen.Data(R6, "STEP>");
  if (route.fms_fpln_active == RouteState::None) return;
  screen.Data(R6, route.fms_fpln_active == RouteState::Entered ? "ACTIVATE>" : "RTE DATA>");
}

void DrawInterceptCourse(CduScreen& screen) {
  // The comparison relies on the order of the RouteState values, with Activated and those after it
  // counting as active.
  if (!route_pages.intc_crs_pending || route.fms_fpln_active < RouteState::Activated) return;
  screen.Small({34, 176}, "--------------------------------- INTC CRS TO");
  const double course = ModifiedLeg(InterceptLeg()).rad_int;
  // Empty boxes invite an entry until the leg has an intercept course above the "none" value.
  if (course > kNoInterceptCourse) return screen.Large({220, 188}, LegCourseText(course));
  screen.EntryBox({210, 186, 35, 12});
  screen.Cells({218, 189}, 4);
}

void DrawHoldAt(CduScreen& screen) {
  screen.Fitted({34, 175}, "------------------- HOLD AT  ------------------");
  screen.Data(R6, "PPOS>");
  // The entry boxes appear just when no hold leg is set and no modification is pending.
  if (holding.hold_leg != 0 || IsRouteModified()) return;
  screen.EntryBox({34, 186, 35, 12});
  screen.Cells({37, 189}, 4);
}

void DrawBottomLine(CduScreen& screen) {
  const LegsPageMode mode = route_pages.legs_page_mode;
  screen.Offer(L6, IsRouteModified() || mode == LegsPageMode::HoldAt);
  screen.Offer(R6, route.fms_fpln_active != RouteState::None);
  if (IsRouteModified()) screen.Data(L6, "<ERASE");
  switch (mode) {
    case LegsPageMode::Normal: return DrawPrompts(screen);
    case LegsPageMode::Edited: return DrawInterceptCourse(screen);
    case LegsPageMode::HoldAt: return DrawHoldAt(screen);
  }
}

}  // namespace

void DrawLegsPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  // Edits may have shortened the route, so the start is limited before the page count is taken
  // from it.
  route.legs_edit_stpos = std::min(route.legs_edit_stpos, ModifiedLegCount());
  const int legs_page_count = LegsPageCount();
  screen.StepPage(cdu.legs_page, legs_page_count);

  const int first = FirstLegOfPage(cdu.legs_page);
  int& centre = nd_settings[cdu.side].nd_plan_center_leg;
  // Turning the page pulls the plan mode centre along; a centre already among this page's legs is
  // kept.
  if (centre < first || centre >= first + kLegsPerPage) centre = first;
  screen.MoveFocus(LegsFocus(cdu.side, LastIndex(ShownLegs()) - first + 1));
  RunLegsKey(screen, first, legs_page_count);

  screen.RouteStateWord({90, 25});
  screen.Large({115, 25}, "RTE 1 LEGS", HasActiveRoute() ? White() : Cyan());
  screen.Small({225, 25}, Format("%2d/%-2d", cdu.legs_page, legs_page_count));
  // Worked out again and not reused from above, in case the key just run changed the page or the
  // legs.
  DrawLegRows(screen, FirstLegOfPage(cdu.legs_page));
  DrawBottomLine(screen);
}

}  // namespace k40::deck
