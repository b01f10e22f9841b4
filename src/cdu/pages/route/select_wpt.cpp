// SELECT DESIRED WPT: the choice among points of one name, which completes the entry of the page that asked.

#include "cdu/page.h"
#include "cdu/pages/legs/leg_editing.h"
#include "cdu/pages/navigation/ref_nav_data.h"
#include "cdu/pages/route/segment_entries.h"
#include "cdu/route_pages_state.h"
#include "route/editing/candidates.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

FocusRules SelectWptFocus(Side side) {
  FocusRules rules{.enter = FocusEnter::Press, .moves = {{L6, Enter, L6, false}, {R6, Enter, R6, false}}};
  // Just the captain's side gets ways down out of the list: left keys lead to InitRef and right
  // keys to Exec.
  if (side != Side::Capt) return rules;
  for (int row = 1; row <= kCduRows; ++row) {
    rules.moves.push_back({LeftKey(row), Down, InitRef});
    rules.moves.push_back({RightKey(row), Down, Exec});
  }
  return rules;
}

void ChooseHoldFix(Cdu& cdu, int candidate) {
  // Remembered in both cases. With a leg already picked, the hold is made at once; otherwise the
  // prefix turns the scratchpad into a hold entry that still has to be placed.
  route_pages.hold_at_candidate = candidate;
  if (route_pages.hold_at_leg > 0) return HoldAtPickedLeg(candidate);
  cdu.scratchpad.insert(0, kHoldAtPrefix);
}

void Choose(Cdu& cdu, int candidate) {
  // Its meaning depends on the page that asked: a segment number for RTE, a leg index otherwise.
  // The RTE case must therefore be tested before the general one for values above 0.
  const int insert_index = route_pages.selwpt_insert_index;
  BeginRouteEdit();
  if (cdu.prev_fms_page == CduPageId::RefNavData) {
    SelectNavdataRecord(candidate);
  } else if (cdu.prev_fms_page == CduPageId::Rte) {
    InsertDirectSegment(insert_index, candidate);
    cdu.ClearEntry();
  } else if (insert_index > 0) {
    InsertLegFromScratchpad(insert_index, candidate, false);
  } else if (route_pages.legs_page_mode == LegsPageMode::HoldAt) {
    ChooseHoldFix(cdu, candidate);
  } else {
    // No page is waiting for this choice, so the selection page stays open.
    return;
  }
  cdu.fms_page = cdu.prev_fms_page;
}

const char* KindWord(const NavFix& fix) {
  if (fix.kind == "V") return "VOR";
  // Any kind other than "V" and "N" is shown as a waypoint.
  return fix.kind == "N" ? "NDB" : "WAYPOINT";
}

void DrawCandidate(CduScreen& screen, int row, const NavFix& fix) {
  const int y = CduDataY(row);
  const LatLonText position = CduPositionText(fix.pos);
  screen.Small({40, y - 9}, fix.ident);
  screen.Small({90, y - 9}, KindWord(fix));
  screen.Large({34, y}, fix.freq);
  // The degree sign is removed from both coordinates before they are drawn.
  screen.Large({145, y}, ReplaceAll(position.lat, "\xB0", ""));
  screen.Large({198, y}, ReplaceAll(position.lon, "\xB0", ""));
}

}  // namespace

void DrawSelectWptPage(CduScreen& screen) {
  // A reference, so that StepPage changes the page number kept in this CDU.
  int& page = screen.cdu.select_wpt_page;
  const int page_count = CduPageCount(WaypointCandidateCount(), kCduRows);
  screen.show_scratchpad = false;
  screen.MoveFocus(SelectWptFocus(screen.cdu.side));
  screen.StepPage(page, page_count);

  screen.Large({75, 25}, "SELECT DESIRED WPT");
  screen.Small({220, 28}, Format("%2d/%2d", page, page_count));
  for (int row = 1; row <= kCduRows; ++row) {
    // Candidates count from 1 across pages, so the top row of page 2 is kCduRows + 1.
    const int candidate = (page - 1) * kCduRows + row;
    // The count is read for each row, since a choice made in an earlier row of this frame may have
    // changed the list.
    if (candidate > WaypointCandidateCount()) break;
    DrawCandidate(screen, row, WaypointCandidate(candidate));
    // Holds the number by value, so the action does not depend on the loop variable; both keys of
    // a row make the same choice.
    const auto choose = [candidate](Cdu& cdu) { Choose(cdu, candidate); };
    screen.OnKeys({{LeftKey(row), choose}, {RightKey(row), choose}});
  }
}

}  // namespace k40::deck
