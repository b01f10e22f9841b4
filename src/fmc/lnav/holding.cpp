/*
 * Flies the first hold of the route as a rectangle of four corners. Each tick refreshes the hold's
 * data and, with LNAV engaged, lays the corners out again; once the fix is the active leg, the
 * side in `holding` advances from corner to corner and yields the heading command. Side 0 means
 * that the pattern has not been entered. HoldHeadingWithin works out the heading for an earlier
 * moment of the frame and depends on NoteHoldSideAtFrameStart having run before the tick moved the
 * side on.
 */
#include "fmc/lnav/holding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fmc/headings.h"
#include "fmc/lnav/sequencing.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/holds.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kVariationCaptureNm = 20;
constexpr double kAimAheadNm = 1;
constexpr double kCornerReachedLegs = 0.375;  // a quarter of the outbound side
constexpr double kFarOffSides = 2.5;

// The racetrack is flown as a rectangle. Each corner lies so many leg lengths beyond the one before it, the first
// beyond the fix.
struct Corner {
  const char* name;
  double legs;
};
// With a 10 NM leg, Xwind lies 3 NM past the fix, and Final ends up 12 NM before it on the inbound
// line. The side from Final to Xwind is thus 15 NM long and runs over the fix.
constexpr std::array<Corner, 4> kCorners = {{{"Xwind", 0.3}, {"Dwind", 0.9}, {"Base", 1.5}, {"Final", 0.9}}};

struct HoldSide {
  DistanceCourse along;      // from the last corner to the next
  DistanceCourse to_corner;  // from the aircraft
};

void CaptureVariation(HoldRecord& hold) {
  // Taken once and then kept, so that the racetrack does not swing as the local variation changes
  // along the pattern.
  if (!hold.mag_var_stale || DistanceNm(flight.plane_pos, hold.pattern[0].pos) >= kVariationCaptureNm) return;
  hold.mag_var = Truncate(flight.mgvar);
  hold.mag_var_stale = false;
}

void LayOutRacetrack(HoldRecord& hold) {
  const double turn = hold.turn_dir == HoldTurn::Right ? 90 : -90;
  // The inbound course is magnetic; adding the variation makes it true, as the geodesy needs.
  double course = Wrap360(hold.inbd_crs + hold.mag_var);
  for (int i = 0; i < Count(kCorners); ++i) {
    const LatLon corner = PointFromCourseDistance(hold.pattern[i].pos, course, kCorners[i].legs * hold.leg_dist);
    course = Wrap360(course + turn);
    // Entry 0 is the fix, so corner i goes to entry i + 1, with the true course that leaves it.
    hold.pattern[i + 1] = {corner, kCorners[i].name, course};
  }
}

// The side from the corner `prev_leg` to the corner `leg`, measured from `at`.
HoldSide MeasureSide(const HoldRecord& hold, int leg, int prev_leg, LatLon at) {
  const LatLon corner = hold.pattern[leg].pos;
  return {GreatCircleDistanceCourse(hold.pattern[prev_leg].pos, corner), GreatCircleDistanceCourse(at, corner)};
}

bool HasReachedFix(const HoldRecord& hold) {
  const double distance = DistanceNm(flight.plane_pos, hold.pattern[0].pos);
  return distance <= kCornerReachedLegs * hold.leg_dist || distance <= lnav.wpt_change_dist;
}

// A corner counts as reached when it is near, when it is over 2.5 side lengths away, or when it
// lies behind the aircraft as seen along the side. With a 4 NM leg, near means 1.5 NM.
bool HasReachedCorner(const HoldRecord& hold, int leg, int prev_leg, LatLon at) {
  const HoldSide side = MeasureSide(hold, leg, prev_leg, at);
  return side.to_corner.distance <= kCornerReachedLegs * hold.leg_dist ||
         side.to_corner.distance > kFarOffSides * side.along.distance ||
         ShortestTurn(side.to_corner.course, side.along.course).angle > 90;
}

void StartNextSide() {
  // The first call goes from side 0 to previous corner 4 and corner 1, the inbound side over the
  // fix. After corner 4 the count wraps to 1. The previous corner must be set first, as it comes
  // from the old side.
  holding.hold_prev_leg = holding.hold_leg > 0 ? holding.hold_leg : Count(kCorners);
  holding.hold_leg = holding.hold_leg % Count(kCorners) + 1;
}

double NearestHundred(double feet) { return std::round(feet / 100) * 100; }

// A climb goes on in the pattern; from the top of climb on, the aircraft stays where it was.
void NoteEntryAltitude(bool entering) {
  if (entering || !vnav.toc) holding.hold_entry_alt = NearestHundred(flight.plane_alt);
}

void EnterHold() {
  NoteEntryAltitude(true);
  holding.hold_entered = true;
  holding.hold_exit_state = HoldExit::None;
  StartNextSide();
}

double SideHeading(const HoldRecord& hold, int leg, int prev_leg, LatLon from) {
  const HoldSide side = MeasureSide(hold, leg, prev_leg, from);
  // On a 15 NM side with 10 NM to go, 5 NM count as flown and the aim lies 6 NM along the side.
  // Aiming at a point on the side brings an aircraft that is off it back.
  const double flown = side.along.distance - side.to_corner.distance;
  const LatLon aim = PointFromCourseDistance(hold.pattern[prev_leg].pos, side.along.course, flown + kAimAheadNm);
  return Wrap360(TrueCourse(from, aim) - hold.mag_var);
}

void SteerAlongSide(const HoldRecord& hold) {
  holding.hold_heading_cmd = SideHeading(hold, holding.hold_leg, holding.hold_prev_leg, flight.plane_pos);
  if (Truncate(holding.hold_heading_cmd) != Truncate(holding.hold_heading_display)) {
    holding.hold_heading_display = holding.hold_heading_cmd;
  }
}

// Nothing of the hold may linger: the next one would take it for its own.
void DropHold(int number) {
  DeleteHold(number);
  holding.hold_leg = 0;
  holding.hold_exit_state = HoldExit::None;
}

void UpdateHoldPattern(HoldRecord& hold) {
  RefreshHold(hold);
  if (!lnav.lnav_engaged) return;
  // Comes before the check of the active leg, so the corners are already there while the aircraft
  // is on its way to the fix.
  LayOutRacetrack(hold);
  if (hold.active_leg != route.stpos) return;

  if (holding.hold_leg == 0) {
    if (!HasReachedFix(hold)) return;
    EnterHold();
  } else if (holding.hold_exit_state == HoldExit::ExitNow) {
    // `hold` refers into the hold list and must not be used after this. The side is back at 0
    // before the route moves on.
    DropHold(1);
    SequenceWaypoint();
    return;
  } else if (HasReachedCorner(hold, holding.hold_leg, holding.hold_prev_leg, flight.plane_pos)) {
    StartNextSide();
  }
  NoteEntryAltitude(false);
  SteerAlongSide(hold);
}

void DropPassedHolds() {
  // Counts down so that deleting a hold does not renumber those still to be looked at.
  for (int number = HoldCount(); number >= 1; --number) {
    const HoldRecord& hold = route.hold_list[number - 1];
    if (hold.leg == 0 && hold.active_leg < route.stpos) DropHold(number);
  }
}

}  // namespace

void RefreshHold(HoldRecord& hold) {
  CaptureVariation(hold);
  // At 210 kt and 1.5 minutes: 3.5 * 1.5 = 5.25 NM.
  if (hold.leg_mode == HoldLegMode::Timed) hold.leg_dist = holding.hold_speed / 60.0 * hold.leg_time;
}

double HoldLevel() {
  if (!holding.InPattern() || route.hold_list.empty()) return 0;
  const RouteLeg& fix = ActiveLeg(route.hold_list.front().active_leg);
  double fix_alt = fix.alt;
  if (fix.HasAltitudeRestriction()) {
    fix_alt = fix.restr_type == AltitudeRule::AtOrBelow ? UpperAltitude(fix) : LowerAltitude(fix);
  }
  // With the fix at 9000 ft, an entry at 10000 gives 9000 and an entry at 8000 gives 8000.
  return fix_alt > 0 ? std::min(fix_alt, holding.hold_entry_alt) : holding.hold_entry_alt;
}

void NoteHoldSideAtFrameStart() {
  holding.frame_start_leg = holding.hold_leg;
  holding.frame_start_prev_leg = holding.hold_prev_leg;
  holding.frame_start_pos = flight.plane_pos;
}

double HoldHeadingWithin(double share_to_end) {
  const int leg = holding.frame_start_leg, prev_leg = holding.frame_start_prev_leg;
  // The command stands when the moment is the frame's end, or when the pattern was entered or left
  // within the frame and there is no earlier side to go back to.
  if (share_to_end <= 0 || leg <= 0 || holding.hold_leg <= 0 || route.hold_list.empty()) {
    return holding.hold_heading_cmd;
  }
  const HoldRecord& hold = route.hold_list.front();
  const LatLon start = holding.frame_start_pos, end = flight.plane_pos;
  // Keeps the step short across the 180th meridian: from 179.9 to -179.9 it is 0.2 degrees, not
  // -359.8.
  const double east = std::remainder(end.lon - start.lon, 360.0);
  const LatLon at_moment = {end.lat - (end.lat - start.lat) * share_to_end, end.lon - east * share_to_end};
  const bool turned_in_frame = holding.hold_leg != leg;
  if (turned_in_frame && !HasReachedCorner(hold, leg, prev_leg, at_moment)) {
    return SideHeading(hold, leg, prev_leg, at_moment);
  }
  return SideHeading(hold, holding.hold_leg, holding.hold_prev_leg, at_moment);
}

void UpdateHolds() {
  if (route.hold_list.empty() || route.hold_list.front().active_leg == 0) return;
  // Runs first because leaving the hold can move the active leg on, which decides what counts as
  // passed below.
  UpdateHoldPattern(route.hold_list.front());
  DropPassedHolds();
}

}  // namespace k40::deck
