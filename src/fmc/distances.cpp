#include "fmc/distances.h"

#include <algorithm>

#include "fmc/headings.h"
#include "fmc/radio_tuning.h"
#include "fmc/state.h"
#include "fmc/vnav/phases.h"
#include "navdata/geodesy.h"
#include "route/kept_by_leg.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kNoSpeedLegNm = 99999;
constexpr double kStepPointNearNm = 2;
constexpr double kStepPointReachedNm = 1.5;

// By the places that each was measured between.
KeptByLeg<double> leg_lengths;     // from the waypoint, or the aircraft, before each leg
KeptByLeg<double> tops_from_legs;  // from the waypoint before each leg to the top of descent
[[maybe_unused]] const bool kept = start_values.Keep(leg_lengths, tops_from_legs);

double LengthOf(int leg, const SpherePoint& from, const SpherePoint& to) {
  return leg_lengths.Between(leg, from.pos, to.pos, [&] { return DistanceNm(from, to); });
}

// The tops of climb and descent and the destination, leg by leg. The missed approach is no part of this way.
class TopsAndDestination {
 public:
  explicit TopsAndDestination(LatLon start) : from_(start) {}

  const SpherePoint& from() const { return from_; }

  // `length` is from `from()` to the leg, whose index is `index`.
  void Pass(int index, const SpherePoint& leg, double length) {
    // A top of descent on the same leg as the top of climb must lie beyond it.
    double earliest_tod = 0;
    if (toc_wanted_) {
      const double to_toc = DistanceNm(from_, toc_);
      toc_wanted_ = to_toc > length;
      if (!toc_wanted_) {
        progress.dist_to_toc = total_ + to_toc;
        earliest_tod = to_toc;
      }
    }
    if (tod_wanted_) {
      const double to_tod = tops_from_legs.Between(index, from_.pos, tod_.pos, [&] { return DistanceNm(from_, tod_); });
      tod_wanted_ = to_tod < earliest_tod || to_tod > length;
      if (!tod_wanted_) progress.dist_to_tod = total_ + to_tod;
    }
    total_ += length;
    from_ = leg;
  }

  void Finish() const { progress.dist_to_dest = total_; }

 private:
  SpherePoint from_;
  bool toc_wanted_ = !vnav.toc;
  bool tod_wanted_ = !vnav.tod;
  SpherePoint toc_{toc_wanted_ ? predictions.toc_pos : LatLon{}};
  SpherePoint tod_{tod_wanted_ ? predictions.tod_pos : LatLon{}};
  double total_ = 0;
};

// The first leg ahead with a speed constraint. This way goes on into the missed approach.
struct SpeedConstraintSearch {
  bool searching = true;
  int leg = 0;
  double distance = 0;

  void Pass(int index, const RouteLeg& route_leg, double length) {
    distance += length;
    if (!route_leg.HasSpeedRestriction()) return;
    leg = index;
    searching = false;
  }

  void Finish() const {
    progress.next_speed_leg = searching ? 0 : leg;
    progress.next_speed_leg_dist = searching ? kNoSpeedLegNm : distance;
  }
};

// The step-climb point, looked for up to the missed approach. Its passage is acted on once all else is measured,
// because a step climb has the route worked out afresh.
class StepPointSearch {
 public:
  explicit StepPointSearch(bool wanted)
      : searching_(wanted),
        direct_(wanted ? GreatCircleDistanceCourse(flight.plane_pos, predictions.step_pos) : DistanceCourse{}) {}

  bool searching() const { return searching_; }

  // `length` is from `from` to the leg; `first` is the stretch from the aircraft.
  void Pass(const RouteLeg& leg, const SpherePoint& from, double length, bool first) {
    if (leg.IsMissedApproach()) {
      searching_ = false;
      return;
    }
    const double to_step = DistanceNm(from, step_pos_);
    if (length < to_step && direct_.distance > kStepPointNearNm) {
      distance_ += length;
      return;
    }
    searching_ = false;
    const bool behind = first && AngleDifference(direct_.course, TrueCourse(from.pos, leg.pos)) > 90;
    if (direct_.distance <= kStepPointReachedNm || behind) {
      passed_ = true;
    } else {
      distance_ += to_step;
    }
  }

  void Finish(bool wanted) const {
    if (!wanted) return;
    progress.dist_to_step = distance_;
    if (!passed_) return;
    NoteStepPointPassed();
    ClimbToStepAltitudeIfAutomatic();
  }

 private:
  bool searching_;
  DistanceCourse direct_;
  SpherePoint step_pos_{searching_ ? predictions.step_pos : LatLon{}};
  double distance_ = 0;
  bool passed_ = false;
};

}  // namespace

void MeasureRouteFrom(LatLon start) {
  TopsAndDestination tops(start);
  for (int i = route.stpos; i <= FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (!leg.HasPosition() || leg.IsMissedApproach()) continue;
    const SpherePoint to(leg.pos);
    tops.Pass(i, to, LengthOf(i, tops.from(), to));
  }
  tops.Finish();
}

// One walk of the legs ahead serves every measure: each leg is read once, and each stretch measured once while the
// ways of the measures run together.
void ComputeDistancesAlongRoute(DistanceMode mode) {
  const bool step_wanted = mode == DistanceMode::Guidance && predictions.step_pos != LatLon{};
  TopsAndDestination tops(flight.plane_pos);
  SpeedConstraintSearch speed;
  StepPointSearch step(step_wanted);

  SpherePoint from(flight.plane_pos);  // of the searches, which pass no missed approach by
  bool ways_together = true;
  bool first = true;
  const RouteLegs& legs = route.active_route_legs;
  for (int i = std::max(route.stpos, 0); i <= FpCnt(); ++i) {
    const RouteLeg& leg = legs[i];
    if (!leg.HasPosition()) continue;
    const SpherePoint to(leg.pos);
    const bool searching = speed.searching || step.searching();
    const double length = searching ? LengthOf(i, from, to) : 0;
    if (leg.IsMissedApproach()) {
      ways_together = false;
    } else {
      tops.Pass(i, to, searching && ways_together ? length : LengthOf(i, tops.from(), to));
    }
    if (!searching) continue;
    if (speed.searching) speed.Pass(i, leg, length);
    if (step.searching()) step.Pass(leg, from, length, first);
    from = to;
    first = false;
  }

  tops.Finish();
  progress.course_to_dest = ToMagnetic(TrueCourse(flight.plane_pos, ActiveLeg(FpCnt()).pos));
  AutoTuneDestinationIls();
  speed.Finish();
  step.Finish(step_wanted);
}

double PredictFuelAtDestination(double fuel_on_board) {
  const double to_toc = vnav.toc ? 0 : progress.dist_to_toc;
  const double to_tod = vnav.tod ? 0 : progress.dist_to_tod;
  const double burn = to_toc * predictions.clb_burn_per_nm + (to_tod - to_toc) * predictions.crz_burn_per_nm +
                      (progress.dist_to_dest - to_tod) * predictions.des_burn_per_nm;
  return fuel_on_board - burn * (1 + perf.cost_index_fuel_factor);
}

}  // namespace k40::deck
