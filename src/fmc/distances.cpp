#include "fmc/distances.h"

#include <vector>

#include "fmc/headings.h"
#include "fmc/radio_tuning.h"
#include "fmc/state.h"
#include "fmc/vnav/phases.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

constexpr double kNoSpeedLegNm = 99999;
constexpr double kStepPointNearNm = 2;
constexpr double kStepPointReachedNm = 1.5;

std::vector<RouteStretch> RouteAhead() {
  return WalkRoute(route.active_route_legs, flight.plane_pos, route.stpos, FpCnt());
}

void MeasureToStepPoint(const std::vector<RouteStretch>& route_ahead) {
  const DistanceCourse direct = GreatCircleDistanceCourse(flight.plane_pos, predictions.step_pos);
  progress.dist_to_step = 0;
  for (const RouteStretch& stretch : route_ahead) {
    if (ActiveLeg(stretch.leg).IsMissedApproach()) return;
    const double to_step = DistanceNm(stretch.from, predictions.step_pos);
    if (stretch.distance_nm < to_step && direct.distance > kStepPointNearNm) {
      progress.dist_to_step += stretch.distance_nm;
      continue;
    }
    const bool behind = &stretch == &route_ahead.front() && AngleDifference(direct.course, stretch.true_course) > 90;
    if (direct.distance <= kStepPointReachedNm || behind) {
      NoteStepPointPassed();
      ClimbToStepAltitudeIfAutomatic();
    } else {
      progress.dist_to_step += to_step;
    }
    return;
  }
}

void MeasureToSpeedConstraint(const std::vector<RouteStretch>& route_ahead) {
  double distance = 0;
  for (const RouteStretch& stretch : route_ahead) {
    distance += stretch.distance_nm;
    if (ActiveLeg(stretch.leg).HasSpeedRestriction()) {
      progress.next_speed_leg = stretch.leg;
      progress.next_speed_leg_dist = distance;
      return;
    }
  }
  progress.next_speed_leg = 0;
  progress.next_speed_leg_dist = kNoSpeedLegNm;
}

}  // namespace

void MeasureRouteFrom(LatLon start) {
  bool toc_wanted = !vnav.toc;
  bool tod_wanted = !vnav.tod;
  double total = 0;
  LatLon from = start;
  for (int i = route.stpos; i <= FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (!leg.HasPosition() || leg.IsMissedApproach()) continue;
    const double length = DistanceNm(from, leg.pos);

    // A top of descent on the same leg as the top of climb must lie beyond it.
    double earliest_tod = 0;
    if (toc_wanted) {
      const double to_toc = DistanceNm(from, predictions.toc_pos);
      toc_wanted = to_toc > length;
      if (!toc_wanted) {
        progress.dist_to_toc = total + to_toc;
        earliest_tod = to_toc;
      }
    }
    if (tod_wanted) {
      const double to_tod = DistanceNm(from, predictions.tod_pos);
      tod_wanted = to_tod < earliest_tod || to_tod > length;
      if (!tod_wanted) progress.dist_to_tod = total + to_tod;
    }
    total += length;
    from = leg.pos;
  }
  progress.dist_to_dest = total;
}

void ComputeDistancesAlongRoute(DistanceMode mode) {
  MeasureRouteFrom(flight.plane_pos);
  progress.course_to_dest = ToMagnetic(TrueCourse(flight.plane_pos, ActiveLeg(FpCnt()).pos));
  AutoTuneDestinationIls();

  const std::vector<RouteStretch> route_ahead = RouteAhead();
  MeasureToSpeedConstraint(route_ahead);
  // Last, because a step climb has the route worked out afresh.
  if (mode == DistanceMode::Guidance && predictions.step_pos != LatLon{}) MeasureToStepPoint(route_ahead);
}

double PredictFuelAtDestination(double fuel_on_board) {
  const double to_toc = vnav.toc ? 0 : progress.dist_to_toc;
  const double to_tod = vnav.tod ? 0 : progress.dist_to_tod;
  const double burn = to_toc * predictions.clb_burn_per_nm + (to_tod - to_toc) * predictions.crz_burn_per_nm +
                      (progress.dist_to_dest - to_tod) * predictions.des_burn_per_nm;
  return fuel_on_board - burn * (1 + perf.cost_index_fuel_factor);
}

}  // namespace k40::deck
