/*
 * Builds the table that tells keyboard focus where each command leads from each key of the RTE
 * page. Page 1 has a mostly fixed table for the airports, while later pages derive theirs from the
 * number of filled segment rows. RteFocusRules picks one and adds the moves common to both. The
 * tables read the route state when they are built, so one kept after a route change would lead to
 * the wrong rows.
 */
#include "cdu/pages/route/rte_focus.h"

#include <algorithm>

#include "cdu/pages/route/rte_entries.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;
using Moves = std::vector<FocusMove>;

void AddSideways(Moves& moves, CduKeyCode from, CduKeyCode to) {
  moves.insert(moves.end(), {{from, Left, to}, {from, Right, to}});
}

// All four arrows lead back to the same key, so focus stays there; Enter is not affected.
void AddDeadEnd(Moves& moves, CduKeyCode key) {
  for (const CduNavCommand command : {Left, Up, Right, Down}) moves.push_back({key, command, key});
}

// Without an origin the moves between L1 and L3 skip L2. The captain's side leaves the page
// downwards from L3, the other side from L6.
Moves AirportPageMoves(Side side) {
  const bool captain = side == Side::Capt;
  Moves moves{
      {InitRef, Up, L3},
      {L1, Down, HasRouteOrigin() ? L2 : L3},
      {L3, Up, HasRouteOrigin() ? L2 : L1},
      {L3, Down, captain ? InitRef : L6},
      {L6, Up, L6},
      {L6, Down, captain ? L6 : InitRef},
      {R3, Down, R5},
      {R5, Up, R3},
      {L1, Enter, R1},
      {L2, Enter, R2},
      {R1, Enter, captain ? L2 : R2},
      {R2, Enter, R3},
      {R3, Enter, L1},
      {R6, Enter, L1},
  };
  AddSideways(moves, R5, R5);
  for (const CduKeyCode key : {L4, L5, R4}) AddDeadEnd(moves, key);
  return moves;
}

void AddSegmentRowMoves(Moves& moves, int row, int last_row) {
  const CduKeyCode left = LeftKey(row);
  const CduKeyCode right = RightKey(row);
  if (row > last_row) {
    AddSideways(moves, left, left);
    AddSideways(moves, right, right);
  }
  if (row >= last_row) {
    moves.push_back({left, Down, InitRef});
    moves.push_back({right, Down, route.fms_fpln_active == RouteState::None ? Exec : R6});
  }
  moves.push_back({left, Enter, right});
  // Enter zigzags from VIA to TO to the next VIA. With last_row 3, R3 leads to L4, but R4 stays
  // where it is.
  const CduKeyCode next_entry = row <= last_row ? LeftKey(row + 1) : right;
  const CduKeyCode bottom_line = IsRouteModified() ? L6 : R6;
  moves.push_back({right, Enter, row == kSegmentsPerPage ? bottom_line : next_entry});
}

Moves SegmentPageMoves(int page) {
  // Page 2 holds segments 1 to 5, so with 7 segments page 3 has 7 - 5 = 2 filled rows and its
  // blank row is 3.
  const int segments = std::clamp(RouteSegmentCount() - kSegmentsPerPage * (page - 2), 0, kSegmentsPerPage);
  const int blank_row = segments + 1;
  // On a full page blank_row would be 6, which is the bottom line and no segment row, so the moves
  // below must test this first.
  const bool full = segments == kSegmentsPerPage;
  const bool activates = route.fms_fpln_active == RouteState::Entered;
  // The first segment's VIA takes no entry, so on page 2 the round starts at its TO.
  const CduKeyCode top_row = page == 2 ? R1 : L1;

  Moves moves{
      {L6, Enter, R6, false},
      {R6, Enter, activates ? Exec : top_row, activates},
      {R6, Up, full ? R6 : RightKey(blank_row)},
      {InitRef, Up, full ? InitRef : LeftKey(blank_row)},
  };
  if (route.fms_fpln_active == RouteState::None) moves.push_back({Exec, Up, full ? Exec : RightKey(blank_row)});
  AddDeadEnd(moves, L6);
  AddSideways(moves, R6, R6);
  for (int row = 1; row <= kSegmentsPerPage; ++row) AddSegmentRowMoves(moves, row, full ? segments : blank_row);
  return moves;
}

}  // namespace

FocusRules RteFocusRules(const Cdu& cdu) {
  Moves moves = cdu.rte_page == 1 ? AirportPageMoves(cdu.side) : SegmentPageMoves(cdu.rte_page);
  moves.insert(moves.end(), {{NavRad, Down, L1}, {NextPage, Down, R1}});
  return {.home = L1, .moves = std::move(moves)};
}

}  // namespace k40::deck
