/*
 * Keeps one list of holds for the active and the modified route together. A record's active_leg is
 * its place in the active route, 0 until it has been executed, and `leg` records where the
 * modification has put it. An executed hold deleted in the modification is just flagged, so that
 * RestoreActiveHolds can revive it and HandOverHolds can drop it for good. A hold's number is its
 * position in the list, so it can change when the list is sorted or shortened.
 */
#include "route/holds.h"

#include <algorithm>

#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "navdata/magnetic_model.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kStandardLegMinutes = 1.0;

// The number of the hold that the modification has at this leg, or 0.
int HoldAtModifiedLeg(int index) {
  for (int number = 1; number <= HoldCount(); ++number) {
    const HoldRecord& hold = route.hold_list[number - 1];
    if (!hold.deleted && hold.ModifiedLegIndex() == index) return number;
  }
  return 0;
}

void NumberLeg(RouteLegs& legs, int index, int number) {
  if (index > 0 && HasIndex(legs, index)) legs[index].hold_pos = number;
}

// The hold list is the truth; the legs' hold_pos is derived from it.
void NumberLegs() {
  // The numbers are wiped first, so a leg that has lost its hold does not keep an old one.
  for (RouteLeg& leg : route.active_route_legs) leg.hold_pos = 0;
  for (RouteLeg& leg : route.modified_route_legs) leg.hold_pos = 0;
  int number = 0;
  for (const HoldRecord& hold : route.hold_list) {
    ++number;
    NumberLeg(route.active_route_legs, hold.active_leg, number);
    if (!hold.deleted) NumberLeg(route.modified_route_legs, hold.ModifiedLegIndex(), number);
  }
}

// Flying order; holds that are not executed yet come first.
void SortHolds() {
  std::ranges::stable_sort(route.hold_list, {}, &HoldRecord::active_leg);
  NumberLegs();
}

// Relies on the sorted list and compares addresses, so `hold` must be the list's own element, not
// a copy.
bool IsNextToFly(const HoldRecord& hold) {
  const auto next = std::ranges::find_if(route.hold_list, [](const HoldRecord& h) { return h.active_leg > 0; });
  return next != route.hold_list.end() && &*next == &hold;
}

void KeepHoldPagesOnAHold() {
  for (Side side : kSides) {
    Cdu& cdu = cdus[side];
    cdu.hold_page = std::max(1, std::min(cdu.hold_page, HoldCount()));
    if (HoldCount() == 0 && cdu.fms_page == CduPageId::RteHold) cdu.fms_page = CduPageId::Legs;
  }
}

void DeleteHoldsIf(bool (*goes)(const HoldRecord&)) {
  // Backwards, because erasing a hold shifts just the numbers after it, which are already done.
  for (int number = HoldCount(); number >= 1; --number) {
    if (goes(route.hold_list[number - 1])) DeleteHold(number);
  }
}

HoldRecord StandardHold(int index, int from_index) {
  const RouteLeg& fix = ModifiedLeg(index);
  const RouteLeg& from = ModifiedLeg(PreviousWaypoint(route.modified_route_legs, from_index + 1).value_or(index));
  HoldRecord hold;
  hold.fix = fix.id;
  hold.leg = index;
  hold.pattern[0].pos = fix.pos;
  hold.leg_time = kStandardLegMinutes;
  hold.mag_var = MagneticVariationAt(fix.pos);
  // A true course of 5 with a variation of 15 gives -10, which wraps to 350.
  hold.inbd_crs = Wrap360(TrueCourse(from.pos, fix.pos) - hold.mag_var);
  return hold;
}

}  // namespace

int AddHoldAtLeg(int index, int from_index) {
  route_pages.hold_at_leg = 0;
  if (index < 1 || !ModifiedLeg(index).HasPosition()) return 0;
  if (const int present = HoldAtModifiedLeg(index)) return present;
  if (HoldCount() >= kMaxHolds) return 0;

  route.hold_list.push_back(StandardHold(index, from_index));
  HoldRecord& first = route.hold_list.front();
  first.mag_var = Truncate(flight.mgvar);
  first.mag_var_stale = false;
  holding.hold_entered = true;
  SortHolds();
  // Looked up again, since sorting may have moved the new record.
  return HoldAtModifiedLeg(index);
}

void MarkHoldDeleted(int index) {
  const int number = HoldAtModifiedLeg(index);
  HoldRecord* hold = Numbered(route.hold_list, number);
  if (!hold) return;
  if (hold->active_leg == 0) return DeleteHold(number);  // ERASE has nothing to bring back
  // active_leg is kept, as the hold stays in the active route until EXEC.
  hold->deleted = true;
  hold->leg = 0;
  NumberLegs();
}

void DeleteHold(int number) {
  if (const HoldRecord* hold = Numbered(route.hold_list, number)) {
    // Asked before the erase, while the record is still in the list.
    if (IsNextToFly(*hold)) {
      if (holding.InPattern()) holding.hold_exit_state = HoldExit::Deleted;
      holding.hold_leg = 0;
    }
    route.hold_list.erase(route.hold_list.begin() + number - 1);
    if (HoldCount() == 0) holding.hold_entered = false;
    NumberLegs();
  }
  KeepHoldPagesOnAHold();
}

void DeleteAllHolds() {
  DeleteHoldsIf([](const HoldRecord&) { return true; });
}

void RenumberHoldLegs(int first, int places) {
  for (HoldRecord& hold : route.hold_list) {
    // active_leg stays as it is, and the legs carry their hold_pos along when they move, so
    // NumberLegs is not needed here.
    if (!hold.deleted && hold.ModifiedLegIndex() >= first) hold.leg = hold.ModifiedLegIndex() + places;
  }
}

void HandOverHolds() {
  // The flag is used up here, so it acts on one EXEC.
  if (std::exchange(loaded_plan.clear_holds_on_exec, false)) {
    DeleteHoldsIf([](const HoldRecord& hold) { return hold.active_leg > 0; });
  }
  // There is no holding at the destination, nor at a fix that a whole new route has displaced.
  DeleteHoldsIf([](const HoldRecord& hold) {
    const int index = hold.ModifiedLegIndex();
    return hold.deleted || index >= ModifiedLegCount() || ModifiedLeg(index).id != hold.fix;
  });
  for (HoldRecord& hold : route.hold_list) {
    // From here both routes have the hold at the same leg. The new active_leg may change the
    // order, hence the sort below.
    hold.active_leg = hold.ModifiedLegIndex();
    hold.leg = 0;
  }
  SortHolds();
}

void RestoreActiveHolds() {
  DeleteHoldsIf([](const HoldRecord& hold) { return hold.active_leg == 0; });
  for (HoldRecord& hold : route.hold_list) {
    hold.leg = 0;
    hold.deleted = false;
  }
  // No sort is needed, as active_leg has not changed.
  NumberLegs();
}

}  // namespace k40::deck
