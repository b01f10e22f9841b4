#include "fmc/lnav/steering.h"

#include <algorithm>
#include <cmath>

#include "common/config.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/electrical.h"
#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "platform/key_events.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kLookAheadNmPerKnot = 0.01;
constexpr int kSteepestInterceptDeg = 15;  // off the bearing to the waypoint
constexpr double kLimitedInterceptDeg = 10;

// While time runs faster the aim point lies farther ahead along the leg, so that the heading closes on the track more
// gently over the host's longer frames. The host's rates are halvings and doublings of real time, each reported in
// whole 256ths; a rate counts as a row's when it reads as that within half of one.
struct AimLead {
  double rate;
  double extra_nm;
};
constexpr AimLead kAimLeadByRate[] = {{4, 1}, {8, 2}, {16, 3}};
constexpr double kRateReadWithin = 0.5 / 256;

double AimLeadNm(double rate) {
  for (const AimLead& lead : kAimLeadByRate)
    if (std::abs(rate - lead.rate) < kRateReadWithin) return lead.extra_nm;
  return 0;
}

int last_heading_bug_sent = 0;
[[maybe_unused]] const bool kept = start_values.Keep(last_heading_bug_sent);

double Turned(double heading, Side side, double angle) {
  return Wrap360(side == Side::Left ? heading - angle : heading + angle);
}

// The magnetic heading to the aim point, a little ahead of the aircraft on a track of which it has flown `flown_nm`,
// and `lead_nm` beyond that.
double AimAlong(LatLon start, double magnetic_course, double flown_nm, double lead_nm = 0) {
  lnav.lnav_tracking_dist = ReadTrueAirspeed() * kLookAheadNmPerKnot;
  const double distance = flown_nm + lnav.lnav_tracking_dist + lead_nm;
  lnav.lnav_aim = PointFromCourseDistance(start, Wrap360(magnetic_course + flight.mgvar), distance);
  return ToMagnetic(TrueCourse(flight.plane_pos, lnav.lnav_aim));
}

double HeadingAlongLeg() {
  const double flown = std::max(0.0, lnav.active_leg_length - lnav.dist_to_active_wpt);
  const double heading = AimAlong(lnav.segment.from, lnav.active_leg_course, flown, AimLeadNm(sim_clock.sim_rate()));
  const HeadingChange intercept = TurnDirectionAndAngle(lnav.bearing_to_active_wpt, heading);
  if (intercept.angle <= kSteepestInterceptDeg) return heading;
  return Turned(lnav.bearing_to_active_wpt, intercept.side, kLimitedInterceptDeg);
}

double HeadingAlongJoinTrack() {
  return AimAlong(lnav.lnav_init, lnav.lnav_join_trk, DistanceNm(lnav.lnav_init, flight.plane_pos));
}

void EndJoinWhenOnRoute() {
  if (config.RealismMode != 1 && lnav.cross_track_error > lnav.wpt_change_dist) return;
  lnav.lnav_init_mode = false;
  const auto previous = PreviousWaypoint(route.active_route_legs, route.stpos);
  if (previous && !lnav.segment.from_moved) lnav.segment.from = ActiveLeg(*previous).pos;
}

// A procedure may demand the long way round: the command leads the aircraft by a right angle until both ways agree.
double WithRequiredTurn(double heading) {
  const RouteLeg& previous = ActiveLeg(route.stpos - 1);
  if (previous.dep_turn != LegTurn::Left && previous.dep_turn != LegTurn::Right) return heading;
  if (DistanceNm(flight.plane_pos, previous.pos) > lnav.wpt_change_dist) return heading;
  const Side required = previous.dep_turn == LegTurn::Left ? Side::Left : Side::Right;
  return TurnDirection(flight.plane_hdg, heading) == required ? heading : Turned(flight.plane_hdg, required, 90);
}

void DriveHeadingBug() {
  if (IsFlyingVectors()) lnav.fms_heading = ActiveWaypoint().from_hdg;
  const int heading = Truncate(lnav.fms_heading);
  if (heading != last_heading_bug_sent && config.LnavDefAp) SendKeyEvent(KeyEvent::DialHeading, heading);
  last_heading_bug_sent = heading;
}

}  // namespace

void SteerAlongActiveLeg(bool hold_cross_track) {
  ComputeActiveLegGeometry();
  if (hold_cross_track) {
    lnav.xtk_display_error = lnav.cross_track_error;
    lnav.xtk_display_side = lnav.cross_track_side;
  }
  if (lnav.lnav_init_mode) EndJoinWhenOnRoute();
  MeasureActiveLeg();

  const double tracking = lnav.lnav_init_mode ? HeadingAlongJoinTrack() : HeadingAlongLeg();
  const bool fly_bearing = IsFlyingVectors() || heading_reference.heading_ref_true;
  lnav.fms_heading = WithRequiredTurn(fly_bearing ? Wrap360(lnav.bearing_to_active_wpt) : tracking);
  if (lnav.lnav_engaged && !lnav.lnav_init_mode && !holding.InPattern()) DriveHeadingBug();
}

}  // namespace k40::deck
