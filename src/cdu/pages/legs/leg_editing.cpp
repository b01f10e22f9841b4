/*
 * Inserts, removes and names legs of the modified route on behalf of the route pages. Typed
 * waypoints pass from the parser into the shared waypoint_entry candidates, are moved and named
 * there if they were given by bearing, and then become legs. Scratchpad, along-track and hold
 * insertions all meet in InsertWaypoint, which decides on a direct-to, a discontinuity and the
 * next mode of the LEGS page.
 */
#include "cdu/pages/legs/leg_editing.h"

#include <algorithm>
#include <cstdlib>

#include "cdu/page.h"
#include "cdu/route_pages_state.h"
#include "navdata/geodesy.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

// Counts up from 01 until no leg of the modified route has the name: with SEA01 present, the stem
// SEA gives SEA02.
std::string FirstUnusedName(const std::string& stem) {
  for (int serial = 1;; ++serial) {
    std::string name = Format("%s%02d", stem.c_str(), serial);
    if (std::ranges::count(route.modified_route_legs, name, &RouteLeg::id) == 0) return name;
  }
}

// Three letters of the place, or two where the route already has names of that form.
std::string NameStem(const std::string& place) {
  std::string two_letters = Slice(place, 0, 2);
  for (int i = 1; i < ModifiedLegCount(); ++i) {
    const std::string& id = ModifiedLeg(i).id;
    // With SE01 already in the route, the stem for SEA is SE, and the next name becomes SE02 and
    // not SEA01.
    if ((id.size() == 2 || id.size() == 4) && id.starts_with(two_letters)) return two_letters;
  }
  return Slice(place, 0, 3);
}

void StartDirectToNewLeg(int index) {
  StartDirectToFromAircraft(index);
  route.dir_intercept = true;
  const RouteLeg& leg = ModifiedLeg(index);
  const RouteLeg& next = ModifiedLeg(index + 1);
  // Going direct to a waypoint that was already next leaves it in the route twice; the second
  // copy, known by its name and latitude, is removed.
  const bool repeated = index + 1 < ModifiedLegCount() && next.id == leg.id && next.pos.lat == leg.pos.lat;
  if (repeated) RemoveLegs(index + 1);
}

bool NeedsDiscontinuityAfter(int index) {
  return !route.dir_intercept && !config.ExcludeDisco && index < ModifiedLegCount() - 1 &&
         !ModifiedLeg(index + 1).IsDiscontinuity();
}

// `on_track`: the route goes on from the new leg as it did before.
int InsertWaypoint(int index, RouteLeg leg, bool on_track) {
  // The inner max keeps the upper limit at 1 or more, because std::clamp requires limits in order
  // even for an empty route.
  index = std::clamp(index, 1, std::max(ModifiedLegCount(), 1));
  if (route.modified_stpos == kNoLeg) route.modified_stpos = 1;
  if (IsRouteModified()) leg.restr_mod = EditMark::Inserted;
  InsertLeg(index, std::move(leg));

  // Must precede the discontinuity test: a direct-to sets dir_intercept, which makes that test
  // fail, so no gap is put behind the new leg.
  if (HasActiveRoute() && index == ModifiedActiveLegIndex()) StartDirectToNewLeg(index);
  if (!on_track && NeedsDiscontinuityAfter(index)) InsertLeg(index + 1, DiscontinuityLeg());
  FinishRouteEdit();

  LegsPageMode& mode = route_pages.legs_page_mode;
  // The order of these two tests matters. Were HoldAt turned into Edited first, placing a hold
  // would also ask for an intercept course.
  if (mode == LegsPageMode::Edited) route_pages.intc_crs_pending = true;
  if (mode == LegsPageMode::HoldAt) mode = LegsPageMode::Edited;
  return index;
}

}  // namespace

void InsertDiscontinuity(int leg, bool remove_only, Side side) {
  if (!remove_only) {
    ReplaceLegWithDiscontinuity(leg);
  } else if (ModifiedLegCount() > 1) {
    RemoveLegs(leg);
  }
  cdus[side].ClearMessage();
  if (HasActiveRoute()) MarkRouteEdited();
}

// Returns 0 if there is no such candidate. The candidate is moved and renamed first, since the leg
// is built from its final position and name.
int InsertLegFromScratchpad(int leg, int candidate, bool for_hold) {
  if (!Numbered(waypoint_entry.waypoint_candidates, candidate)) return 0;
  PlaceCreatedWaypoint(candidate);
  return InsertWaypoint(leg, LegToFix(WaypointCandidate(candidate)), for_hold);
}

bool InsertAlongTrackWaypoint(int leg, int along_track_offset) {
  const bool after = along_track_offset > 0;
  const RouteLeg& reference = ModifiedLeg(leg);
  // The course runs toward the neighbour on the chosen side, so the distance can be used without
  // its sign. An offset of -10 at leg 5 lies 10 NM from it toward the previous waypoint and is
  // inserted as leg 5, which pushes the reference to 6.
  const auto toward = (after ? NextWaypoint : PreviousWaypoint)(route.modified_route_legs, leg);
  if (!toward || !reference.HasPosition()) return false;

  RouteLeg point;
  point.id = FirstUnusedName(Slice(reference.id, 0, 3));
  point.type = "WPT";
  const double course = TrueCourse(reference.pos, ModifiedLeg(*toward).pos);
  point.pos = PointFromCourseDistance(reference.pos, course, std::abs(static_cast<double>(along_track_offset)));
  InsertWaypoint(after ? leg + 1 : leg, std::move(point), true);
  return true;
}

void HoldAtPickedLeg(int candidate) {
  const int picked = route_pages.hold_at_leg;
  const int fix = InsertLegFromScratchpad(picked + 1, candidate, true);
  if (AddHoldAtLeg(fix, picked - 1) > 0) route.modified_route_legs[fix].type = "HOLD";
}

void PlaceCreatedWaypoint(int candidate) {
  WaypointEntry& entry = waypoint_entry;
  NavFix* fix = Numbered(entry.waypoint_candidates, candidate);
  // A candidate typed as a plain identifier has neither value set and stays as it is.
  if (!fix || (entry.place_distance <= 0 && entry.second_place_bearing < 0)) return;
  if (entry.place_distance > 0) {
    // The magnetic variation is added because the point is worked out from a true course: bearing
    // 090 with a variation of 10 gives 100.
    fix->pos = PointFromCourseDistance(fix->pos, entry.place_bearing + flight.mgvar, entry.place_distance);
  }
  fix->ident = FirstUnusedName(NameStem(fix->ident));
  fix->kind = "WPT";
  // Resetting these makes a second call do nothing, so a candidate placed earlier is not moved
  // again when it is inserted.
  entry.place_distance = 0;
  entry.place_bearing = entry.second_place_bearing = -1;
}

bool ParseScratchpadWaypoint(const Cdu& cdu) {
  const WaypointParse result = ParseWaypointEntry(cdu.scratchpad);
  if (result == WaypointParse::NotInDatabase) RejectEntry(cdu, Message::RouteNotFound, "NOT IN DATABASE");
  if (result == WaypointParse::Invalid) RejectEntry(cdu, Message::InvalidEntry);
  return result == WaypointParse::Found;
}

// Starts on the first page of candidates and stores the return page and index, which the choice
// needs to finish the entry.
void OpenSelectWptPage(Cdu& cdu, CduPageId return_to, int insert_index) {
  route_pages.selwpt_insert_index = insert_index;
  cdu.prev_fms_page = return_to;
  cdu.fms_page = CduPageId::SelectWpt;
  cdu.select_wpt_page = 1;
}

}  // namespace k40::deck
