/*
 * Shows one hold of the route's list, the one numbered by cdu.hold_page, and takes entries for it.
 * Each frame steps the page, runs the keys and then draws, so an entry shows at once. Course, turn
 * and leg length go straight into the hold record, the speed into a value shared by all holds, and
 * just the exit opens a route edit. Without a hold on the page, the record entries do nothing and
 * placeholders are drawn.
 */
#include <algorithm>

#include "cdu/page.h"
#include "cdu/route_pages_state.h"
#include "fmc/estimates.h"
#include "navdata/geodesy.h"
#include "route/modification.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kMostEnteredHolds = 5;
constexpr double kShortestLeg = 0.01;  // minutes or NM
constexpr double kLongestLeg = 99.9;
constexpr int kSlowestHoldKt = 141;
constexpr int kFastestHoldKt = 400;
// The limit itself is excluded, so both 0 and 360 are accepted.
constexpr double kCourseLimit = 361;
constexpr double kSlowestEtaKt = 60;

// Pages count from 1. The result is null when the list has no such hold, which callers must check.
HoldRecord* ShownHold(const Cdu& cdu) { return Numbered(route.hold_list, cdu.hold_page); }

void EnterInboundCourse(Cdu& cdu) {
  HoldRecord* hold = ShownHold(cdu);
  if (!hold || cdu.scratchpad.empty()) return;
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const double course = LeadingNumber(entry.left);
  // Just the first letter counts, so "090/R" and "090/right" both give a right turn.
  const std::string turn = ToUpper(Slice(Trim(entry.right), 0, 1));
  const bool has_course = !Trim(entry.left).empty() && course >= 0 && course < kCourseLimit;
  // Both parts are checked before either is stored, so a bad turn cannot leave a new course
  // behind.
  if (!has_course || (turn != "L" && turn != "R")) return RejectEntry(cdu, Message::EntryNotAllowed);
  hold->inbd_crs = course;
  hold->turn_dir = turn == "R" ? HoldTurn::Right : HoldTurn::Left;
  cdu.ClearEntry();
}

// Serves L4 and L5. Entering a length also makes its kind the one in use; the other length stays
// stored but is drawn as dashes.
template <HoldLegMode mode>
void EnterLegLength(Cdu& cdu) {
  HoldRecord* hold = ShownHold(cdu);
  if (!hold || cdu.scratchpad.empty()) return;
  const auto length = TakeNumber(cdu, kShortestLeg, kLongestLeg, Message::EntryNotAllowed);
  if (!length) return;
  hold->leg_mode = mode;
  (mode == HoldLegMode::Timed ? hold->leg_time : hold->leg_dist) = *length;
}

void EnterHoldSpeed(Cdu& cdu) {
  // Text that starts with a lower number is ignored here, before TakeInt applies its range.
  if (LeadingNumber(cdu.scratchpad) < kSlowestHoldKt) return;
  const auto speed = TakeInt(cdu, kSlowestHoldKt, kFastestHoldKt, Message::EntryNotAllowed);
  if (speed) holding.hold_speed = *speed;
}

void AskForNextHold(Cdu& cdu) {
  route_pages.legs_page_mode = LegsPageMode::HoldAt;
  cdu.fms_page = CduPageId::Legs;
}

// Does not leave the hold itself; it sets a flag inside a route edit, which DrawPrompts then shows
// as armed.
void ArmHoldExit() {
  BeginRouteEdit();
  pending_entries.pending_hold_exit = true;
  MarkRouteEdited();
}

std::string FixEtaText(const HoldRecord* hold) {
  // At 60 kt or less, or with no leg to fly to, no time is estimated.
  if (!hold || route.stpos == kNoLeg || flight.ground_speed <= kSlowestEtaKt) return "../...";
  // Uses the direct distance to the first point of the pattern at the present ground speed. An
  // estimate of 12 h, 5 min and 3 tenths reads "1205.3Z".
  const Eta eta = EtaAtDistance(DistanceNm(flight.plane_pos, hold->pattern[0].pos), flight.ground_speed);
  return Format("%02d%02d.%dZ", eta.hour, eta.minute, eta.tenths);
}

void DrawPattern(CduScreen& screen, const HoldRecord* hold) {
  const bool turns_right = hold && hold->turn_dir == HoldTurn::Right;
  const bool timed = hold && hold->leg_mode == HoldLegMode::Timed;
  const bool by_distance = hold && hold->leg_mode == HoldLegMode::Distance;

  screen.Label(L3, "INBD CRS/DIR");
  screen.EntryBox({34, 103, 63, 12});
  screen.Data(L3, Format("%03.0f/%s TURN", hold ? hold->inbd_crs : 0, turns_right ? "R" : "L"));
  screen.Label(L4, "LEG  TIME");
  screen.EntryBox({34, 131, 27, 12});
  screen.Data(L4, timed ? Format("%1.1f   MIN", hold->leg_time) : "-.-  MIN");
  screen.Label(L5, "LEG DIST");
  screen.EntryBox({34, 159, 28, 12});
  screen.Data(L5, by_distance ? Format("%2.1f", hold->leg_dist) : "--.-");
  screen.Large({70, 160}, "NM");
}

void DrawBestSpeed(CduScreen& screen) {
  screen.Label(R5, "BEST SPEED");
  screen.EntryBox({200, 159, 34, 12});
  screen.Large({210, 160}, Format("%3d", holding.hold_speed));
  screen.Small({238, 162}, "KT");
}

void DrawPrompts(CduScreen& screen) {
  const bool first_hold = screen.cdu.hold_page == 1 && holding.hold_entered;
  const bool can_exit = first_hold && holding.InPattern();
  screen.Offer(R6, first_hold);
  // Comes before the test for a modified route, so an exit armed in this frame already counts
  // there.
  if (can_exit && screen.key == R6) ArmHoldExit();

  screen.Offer(L6);
  if (IsRouteModified()) {
    if (can_exit && pending_entries.pending_hold_exit) screen.Inverse({183, 188}, "EXIT ARMED>");
    // Returns so that L6 keeps a single meaning: while the route is modified it erases and cannot
    // ask for another hold.
    return screen.Prompt(L6, "<ERASE", EraseModification);
  }
  if (can_exit) screen.Data(R6, "EXIT HOLD>");
  if (HoldCount() < kMostEnteredHolds) screen.Prompt(L6, "<NEXT HOLD", AskForNextHold);
}

}  // namespace

void DrawRteHoldPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.StepPage(screen.cdu.hold_page, HoldCount());
  screen.OnKeys({
      {L3, EnterInboundCourse},
      {L4, EnterLegLength<HoldLegMode::Timed>},
      {L5, EnterLegLength<HoldLegMode::Distance>},
      {R5, EnterHoldSpeed},
  });
  DrawPrompts(screen);

  // Looked up after the keys have run, because erasing may change the hold list and a pointer
  // taken earlier could be stale.
  const HoldRecord* hold = ShownHold(screen.cdu);
  screen.RouteStateWord({110, 25});
  screen.Large({132, 25}, "RTE HOLD");
  screen.PageNumber(screen.cdu.hold_page, HoldCount(), {225, 25});
  screen.Label(L1, "FIX");
  screen.Data(L1, hold ? hold->fix : "- - -");
  screen.Label(R2, "FIX ETA");
  screen.Data(R2, FixEtaText(hold));
  DrawPattern(screen, hold);
  DrawBestSpeed(screen);
}

}  // namespace k40::deck
