// The line-select keys of the LEGS page.

#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/legs/constraint_entry.h"
#include "cdu/pages/legs/leg_editing.h"
#include "cdu/pages/legs/legs_view.h"
#include "cdu/route_pages_state.h"
#include "displays/nd/state.h"
#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// Added to the distance in EnterInterceptCourse: an aircraft 40 nm from the leg gets a track 65 nm
// long.
constexpr double kInterceptTrackMarginNm = 25;  // the track starts this far beyond the aircraft's distance

bool InMode(LegsPageMode mode) { return route_pages.legs_page_mode == mode; }

// An index equal to the count is refused along with those past it, so the last leg cannot be
// deleted here.
void DeleteWaypoint(Cdu& cdu, int index) {
  if (index >= ModifiedLegCount()) return RejectEntry(cdu, Message::InvalidDelete);
  InsertDiscontinuity(index, false, cdu.side);
}

// Besides filling the scratchpad, this remembers the leg for a later press of L6. OnBottomLeftKey
// reads legs_dto_leg to offer an intercept and needs hold_at_leg above 0 before it accepts a hold
// fix.
void CopyIdentifier(Cdu& cdu, int index) {
  if (index >= ModifiedLegCount()) return;
  if (!ModifiedLeg(index).IsDiscontinuity()) cdu.scratchpad = ModifiedLeg(index).id;
  if (InMode(LegsPageMode::Edited)) route_pages.legs_dto_leg = index;
  if (InMode(LegsPageMode::HoldAt)) route_pages.hold_at_leg = index;
}

// The hold goes in relative to the index that the insertion returned, not the index of the key. A
// zero from AddHoldAtLeg leaves hold_page as it was.
void InsertChosenHoldFix(Cdu& cdu, int index) {
  const int fix = InsertLegFromScratchpad(index, route_pages.hold_at_candidate, true);
  if (const int hold = AddHoldAtLeg(fix, fix - 1)) cdu.hold_page = hold;
  cdu.ClearEntry();
}

// 0 when there is none.
int FindLaterLeg(int index, const std::string& ident) {
  // The search starts after the key's own leg, so that leg cannot match itself, and it includes
  // the last leg. Legs count from 1 here, which leaves 0 free to mean no match.
  for (int i = index + 1; i <= ModifiedLegCount(); ++i) {
    if (ModifiedLeg(i).id == ident) return i;
  }
  return 0;
}

// "ABC/-10". A later slash follows a bearing: "SEA330/10".
bool IsAlongTrackEntry(const std::string& entry) {
  // The slash position tells the two forms apart: it is 3 in "ABC/-10", which passes, and 6 in
  // "SEA330/10", which goes on to EnterWaypoint. Without a slash, find gives npos, which is above
  // 5 and fails as well.
  const std::size_t slash = entry.find('/');
  return slash >= 2 && slash <= 5;
}

// The text before the slash must be the identifier of the leg beside the key, and an offset of 0
// is refused. The insertion is tried after both checks pass, so a misfit entry leaves the route
// alone.
void EnterAlongTrackWaypoint(Cdu& cdu, int index) {
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const int offset = LeadingInt(entry.right);
  const bool fits = entry.left == ModifiedLeg(index).id && offset != 0;
  if (!fits || !InsertAlongTrackWaypoint(index, offset)) return RejectEntry(cdu, Message::EntryNotAllowed);
  cdu.ClearEntry();
}

// When several places share the name, nothing is inserted yet: the selection page receives the
// index and the choice is made there. Candidates count from 1, so a single match is number 1.
void EnterWaypoint(Cdu& cdu, int index) {
  if (!ParseScratchpadWaypoint(cdu)) return;
  cdu.ClearEntry();
  if (WaypointCandidateCount() > 1) return OpenSelectWptPage(cdu, CduPageId::Legs, index);
  InsertLegFromScratchpad(index, 1, false);
}

// The order of the tests decides what an entry means. The search for a later leg comes before the
// waypoint entry, so naming a fix further down the route flies direct to it instead of inserting
// it a second time. Plain waypoint entry is the last resort.
void OnWaypointKey(Cdu& cdu, int index) {
  if (TakeDelete(cdu)) return DeleteWaypoint(cdu, index);
  if (cdu.scratchpad.empty()) return CopyIdentifier(cdu, index);
  if (InMode(LegsPageMode::HoldAt) && cdu.scratchpad.starts_with(kHoldAtPrefix)) return InsertChosenHoldFix(cdu, index);
  if (const int later = FindLaterLeg(index, cdu.scratchpad)) return InsertDirectTo(index, later, cdu.side);
  if (IsAlongTrackEntry(cdu.scratchpad)) return EnterAlongTrackWaypoint(cdu, index);
  EnterWaypoint(cdu, index);
}

// With an empty scratchpad the leg's constraints are copied down as entry text, ready to be
// changed or put on another leg.
void OnConstraintKey(Cdu& cdu, int index) {
  if (TakeDelete(cdu)) return DeleteLegConstraints(index);
  if (!cdu.scratchpad.empty()) return ApplyLegConstraintEntry(index, cdu);
  cdu.scratchpad = LegConstraintEntryText(ModifiedLeg(index));
}

void OfferInterceptToCopiedLeg(Cdu& cdu) {
  // The remembered leg is reset as it is read, so another press of L6 does not offer the same leg
  // again.
  const int index = std::exchange(route_pages.legs_dto_leg, 0);
  cdu.ClearEntry();
  if (index > ModifiedLegCount()) return;
  if (HasActiveRoute()) MarkRouteEdited();
  route_pages.intc_crs_pending = true;
  // FirstShownLeg reads this while the route is modified, which puts the chosen leg at the top of
  // page 1.
  route.legs_edit_stpos = index;

  RouteLeg& leg = route.modified_route_legs[index];
  const RouteLeg& from = ModifiedLeg(PreviousWaypoint(route.modified_route_legs, index).value_or(index));
  // A course already stored is kept. Otherwise the default is the magnetic course from the
  // previous waypoint, or from the leg itself when none precedes it.
  if (leg.rad_int <= kNoInterceptCourse) leg.rad_int = ToMagnetic(TrueCourse(from.pos, leg.pos));
}

void EnterHoldFix(Cdu& cdu) {
  if (!ParseScratchpadWaypoint(cdu)) return;
  cdu.ClearEntry();
  if (WaypointCandidateCount() > 1) return OpenSelectWptPage(cdu, CduPageId::Legs, 0);
  route_pages.hold_at_candidate = 1;
  HoldAtPickedLeg(1);
}

// Erasing comes first, so the entries below can be reached only while the route is unmodified. In
// Edited mode a copied leg takes precedence over a typed waypoint, which is otherwise inserted at
// the active leg.
void OnBottomLeftKey(Cdu& cdu) {
  if (IsRouteModified()) return EraseModification(cdu);
  if (cdu.scratchpad.empty()) return;
  if (InMode(LegsPageMode::HoldAt) && route_pages.hold_at_leg > 0) return EnterHoldFix(cdu);
  if (!InMode(LegsPageMode::Edited)) return;
  if (route_pages.legs_dto_leg > 0) return OfferInterceptToCopiedLeg(cdu);
  if (route.stpos != kNoLeg) EnterWaypoint(cdu, route.stpos);
}

void EnterInterceptCourse(Cdu& cdu) {
  const int index = InterceptLeg();
  if (cdu.scratchpad.empty() || index > ModifiedLegCount()) return;
  const auto course = TakeNumber(cdu, 0, 360, Message::EntryNotAllowed);
  if (!course) return;

  RouteLeg& leg = route.modified_route_legs[index];
  leg.rad_int = *course;
  const double length = DistanceNm(flight.plane_pos, leg.pos) + kInterceptTrackMarginNm;
  // The track must end at the leg, so its start lies on the reciprocal of the entered course. With
  // course 90 and a variation of 15, 90 - 180 + 15 is -75, which wraps to 285.
  route.modified_lnav_segment.from = PointFromCourseDistance(leg.pos, Wrap360(*course - 180 + flight.mgvar), length);
  route.modified_lnav_segment.from_id = kViaDirect;
  route.dir_intercept = false;  // or EXEC would start the track at the aircraft after all
}

void HoldAtPresentPosition(Cdu& cdu) {
  NavFix here;
  here.ident = NextCreatedWaypointName();
  here.pos = flight.plane_pos;
  here.kind = "I";
  // The created fix replaces the whole candidate list, so candidate 1 in the insertion below is
  // the present position.
  waypoint_entry = {.waypoint_candidates = {here}};

  if (HasActiveRoute()) MarkRouteEdited();
  const int fix = InsertLegFromScratchpad(ModifiedActiveLegIndex(), 1, true);
  if (const int hold = AddHoldAtLeg(fix, fix - 1)) cdu.hold_page = hold;
  cdu.fms_page = CduPageId::RteHold;
  cdu.ClearEntry();
}

// Moves the plan-mode centre one leg on, stepping over a discontinuity. With first at 1 the rows
// show legs 1 to 5, so centre 6 turns the page. Reaching the last leg, or running past the last
// page, goes back to page 1 and its top leg.
void StepPlanCentre(Cdu& cdu, int first, int page_count) {
  NdSettings& nd = nd_settings[cdu.side];
  nd.nd_map_center = {};
  nd.nd_centering_mode = nd.nd_cursor_on = nd.nd_cursor_center_request = false;

  int& centre = nd.nd_plan_center_leg;
  ++centre;
  if (LegAt(ShownLegs(), centre).IsDiscontinuity()) ++centre;
  if (centre >= first + kLegsPerPage) ++cdu.legs_page;
  if (centre >= LastIndex(ShownLegs()) || cdu.legs_page > page_count) {
    cdu.legs_page = 1;
    centre = FirstShownLeg();
  }
}

// The page mode outranks the plan display: in Edited mode R6 takes a course even when the display
// is in plan mode.
void OnBottomRightKey(Cdu& cdu, int first, int page_count) {
  if (InMode(LegsPageMode::Edited)) return EnterInterceptCourse(cdu);
  if (InMode(LegsPageMode::HoldAt) && route.stpos != kNoLeg) return HoldAtPresentPosition(cdu);
  if (nd_settings[cdu.side].nd_mode == NdMode::Plan) return StepPlanCentre(cdu, first, page_count);
  if (route.fms_fpln_active == RouteState::Entered) return OnFlightPlanEdited();
  cdu.fms_page = CduPageId::RteData;
}

}  // namespace

int InterceptLeg() { return HasActiveRoute() ? std::max(ModifiedActiveLegIndex(), 1) : 1; }

void RunLegsKey(CduScreen& screen, int first, int legs_page_count) {
  Cdu& cdu = screen.cdu;
  const CduKeyCode key = screen.key;
  if (!IsLineKey(key)) return;
  // This comes ahead of the handlers because they read and change the modified legs.
  BeginRouteEdit();
  if (key == L6) return OnBottomLeftKey(cdu);
  if (key == R6) return OnBottomRightKey(cdu, first, legs_page_count);

  const int index = first + RowOf(key) - 1;
  // L1 is let through past the end so that a waypoint can be typed into an empty route. With first
  // at 6, the third row gives index 8.
  if (index > ModifiedLegCount() && key != L1) return;
  (IsLeftKey(key) ? OnWaypointKey : OnConstraintKey)(cdu, index);
  if (cdu.fms_page == CduPageId::SelectWpt && key != L1) cdu.focus_key = None;
  if (cdu.clicked_lsk == key) cdu.focus_key = key;
}

}  // namespace k40::deck
