#include "displays/units/info/jump.h"

#include <algorithm>
#include <optional>

#include "common/atmosphere.h"
#include "common/sim_requests.h"
#include "controls/state/autoflight.h"
#include "fmc/distances.h"
#include "fmc/fuel.h"
#include "fmc/predictions/top_points.h"
#include "fmc/reposition.h"
#include "fmc/state.h"
#include "fmc/vnav/crossing_point.h"
#include "interface/autoflight.h"
#include "interface/own_aircraft.h"
#include "navdata/geodesy.h"
#include "platform/key_events.h"
#include "route/holds.h"
#include "route/state.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

constexpr double kLowestJumpFt = 100;
constexpr double kShortJumpSpeedKt = 250;
constexpr double kMeanDescentSpeedShare = 0.75;
constexpr int kFrameSlotAfterJump = 7;
constexpr double kLowestMach = 0.1;

struct JumpTarget {
  LatLon pos;
  double altitude_ft = 0;
  double speed_kt = 0;
  int next_leg = 0;  // the waypoint to fly to from there
  bool past_toc = false;
  bool past_tod = false;
};

bool HasHoldToFly() { return !route.hold_list.empty() && holding.hold_entered; }

void DropFirstHold() {
  if (!HasHoldToFly()) return;
  holding.hold_entered = false;
  DeleteHold(1);
  holding.hold_leg = 0;
}

// A leg's speed in knots, as calibrated airspeed at `altitude_ft`. None for a leg that carries no speed, as the origin.
std::optional<double> KnotsOf(const RouteLeg& leg, double altitude_ft) {
  if (leg.ias_restr <= 0) return std::nullopt;
  return CasCorrection(leg.ias_restr, altitude_ft);
}

// A leg's Mach number as calibrated airspeed, but never faster than its speed in knots, which holds below the
// crossover altitude. A leg flown in knots alone carries a Mach number of 0.
std::optional<double> MachOf(const RouteLeg& leg, double altitude_ft) {
  const std::optional<double> knots = KnotsOf(leg, altitude_ft);
  if (leg.mach_restr <= kLowestMach) return knots;
  const double mach = CasFromMach(leg.mach_restr, altitude_ft);
  return knots ? std::min(mach, *knots) : mach;
}

// The speed of the leg before the point, or when it carries none, of the leg that the aircraft then flies.
using LegSpeed = std::optional<double> (*)(const RouteLeg&, double);
double SpeedAtJumpKt(LegSpeed speed_of, const RouteLeg& before, const RouteLeg& ahead, double altitude_ft) {
  if (const std::optional<double> speed = speed_of(before, altitude_ft)) return *speed;
  return speed_of(ahead, altitude_ft).value_or(0);
}

double MeanSpeedOver(double distance_nm) {
  if (vnav.tod) return predictions.descent_tas_estimate * kMeanDescentSpeedShare;
  const double climb_nm = std::max(progress.dist_to_toc, 0.0);
  if (distance_nm <= climb_nm) return kShortJumpSpeedKt;
  return (predictions.climb_tas_estimate * climb_nm + predictions.cruise_tas_estimate * (distance_nm - climb_nm)) /
         distance_nm;
}

// The waypoint before the next one becomes active, and the guidance is asked to pass it at its next step.
void AdvanceRoute(const JumpTarget& target) {
  if ((target.past_toc && !vnav.toc) || (target.past_tod && !vnav.tod)) vnav.last_tod_elev = perf.cruise_alt;
  vnav.toc = vnav.toc || target.past_toc || target.past_tod;
  vnav.tod = vnav.tod || target.past_tod;
  route.stpos = PreviousWaypoint(route.active_route_legs, target.next_leg).value_or(0);
  FindNextCrossingPoint();
  lnav.sequence_request = true;
  frames.display_frame_slot = kFrameSlotAfterJump;
}

// Put in the air at a point of the route, the aircraft flies on as the route has it: on the autopilot in LNAV and
// VNAV, with the autothrottle holding the speed, the parking brake off, and the gear and flaps up as it comes out.
void FlyOnFromThere() {
  autoflight.ap_button_request = true;
  for (const NamedVariable& arm : {kAtArmedLeft, kAtArmedRight}) WriteNamed(arm, 1);
  const auto vnav = [](VertMode mode) { return mode == VertMode::VnavSpd || mode == VertMode::VnavPth; };
  if (autoflight.ap_lat_mode != LatMode::Lnav && autoflight.ap_lat_mode_armed != LatMode::Lnav) {
    autoflight.lnav_press_owed = true;
  }
  if (!vnav(autoflight.ap_vert_mode) && !vnav(autoflight.ap_vert_mode_armed)) autoflight.vnav_press_owed = true;
  if (ReadFlag(Token::ParkBrake)) SendKeyEvent(KeyEvent::FlipParkBrake);
}

void Jump(const JumpTarget& target) {
  const double destination_fuel = PredictFuelAtDestination(TotalFuelWeight());
  const double distance = DistanceNm(flight.plane_pos, target.pos);
  const double speed = MeanSpeedOver(distance);
  AdvanceRoute(target);

  const RepositionFuel fuel = ComputeRepositionFuel(target.pos, distance, speed, destination_fuel);
  AdvanceClockForReposition(distance, speed);
  FlyOnFromThere();
  SendKeyEvent(KeyEvent::BeforeJump);
  RequestReposition({.position = target.pos,
                     .reposition_alt_ft = target.altitude_ft,
                     .reposition_heading = TrueCourse(target.pos, ActiveLeg(target.next_leg).pos),
                     .reposition_speed_kt = target.speed_kt,
                     .fuel_request_mains_gal = fuel.fuel_request_mains_gal.value_or(0),
                     .fuel_request_center_gal = fuel.fuel_request_center_gal,
                     .clean = true});
}

void JumpToTop(const JumpTarget& top) {
  if (top.next_leg == 0 || top.pos.lat == 0 || top.altitude_ft < kLowestJumpFt) return;
  DropFirstHold();
  Jump(top);
}

// 0 when there is none.
int LegAfterTopOfDescent() {
  int found = 0;
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(0).pos, 1, FpCnt())) {
    if (stretch.distance_nm >= DistanceNm(predictions.tod_pos, stretch.to)) found = stretch.leg;
  }
  return found;
}

}  // namespace

void JumpToTopOfClimb() {
  const int next = FindTocLegIndex();
  const double altitude = perf.cruise_alt;
  JumpToTop({predictions.toc_pos, altitude, MachOf(ActiveLeg(next), altitude).value_or(0), next});
}

void JumpToTopOfDescent() {
  const int next = LegAfterTopOfDescent();
  const double altitude = perf.cruise_alt;
  const RouteLeg& before = ActiveLeg(PreviousWaypoint(route.active_route_legs, next).value_or(0));
  JumpToTop({predictions.tod_pos, altitude, SpeedAtJumpKt(KnotsOf, before, ActiveLeg(next), altitude), next, true});
}

void JumpToLeg(int index) {
  const RouteLeg& leg = ActiveLeg(index);
  const auto next = NextWaypoint(route.active_route_legs, index);
  if (!leg.HasPosition() || !next || leg.alt < kLowestJumpFt) return;
  if (HasHoldToFly()) holding.hold_exit_state = HoldExit::ExitNow;

  const LatLon origin = ActiveLeg(0).pos;
  const LatLon destination = ActiveLeg(FpCnt()).pos;
  const bool in_cruise = leg.alt == perf.cruise_alt;
  Jump({.pos = leg.pos,
        .altitude_ft = leg.alt,
        .speed_kt = SpeedAtJumpKt(in_cruise ? MachOf : KnotsOf, leg, ActiveLeg(*next), leg.alt),
        .next_leg = *next,
        .past_toc = DistanceNm(origin, leg.pos) > DistanceNm(origin, predictions.toc_pos),
        .past_tod = predictions.tod_pos.lat != 0 &&
                    DistanceNm(predictions.tod_pos, destination) > DistanceNm(leg.pos, destination)});
}

}  // namespace k40::deck
