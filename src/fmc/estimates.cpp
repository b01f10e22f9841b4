/*
 * Turns a distance along the active route into an arrival time and a fuel weight. For the time, a
 * list of ground speeds expected ahead is built afresh on each call and summed stretch by stretch,
 * and the minutes are added to the simulator's UTC clock. For the fuel, the distance is split into
 * climb, cruise and descent, each with its own burn per mile. Both use the distances to the tops
 * in `progress`, which must have been measured beforehand.
 */
#include "fmc/estimates.h"

#include <algorithm>
#include <vector>

#include "common/atmosphere.h"
#include "fmc/fuel.h"
#include "fmc/predictions/prediction_model.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFlyingFromKt = 100;  // below it the present ground speed says nothing of the way ahead

// A ground speed that the way ahead is expected to have at a distance along it.
struct SpeedMark {
  double along_nm = 0;
  double knots = 0;
};

std::vector<SpeedMark> PredictedSpeedsAhead() {
  std::vector<SpeedMark> marks;
  if (!flight.on_ground && flight.ground_speed >= kFlyingFromKt) {
    // Pushed first at distance 0, so the stable sort keeps it in front of any other mark at 0.
    marks.push_back({0, flight.ground_speed});
  } else if (perf.v2 > 0) {
    marks.push_back({0, PredictedGroundSpeed(perf.v2)});  // the way starts with the takeoff
  }
  const double cruise = PredictedGroundSpeed(predictions.cruise_tas_estimate, predictions.cruise_avg_wind);
  if (!vnav.toc) marks.push_back({progress.dist_to_toc, cruise});
  if (!vnav.tod) marks.push_back({progress.dist_to_tod, cruise});

  double along = 0;
  LatLon from = flight.plane_pos;
  for (int i = std::max(route.stpos, 0); i <= FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (!leg.HasPosition() || leg.IsMissedApproach()) continue;
    along += DistanceNm(from, leg.pos);
    from = leg.pos;
    // The true airspeed needs an altitude as well, so a leg lacking either value adds its length
    // but no mark.
    if (leg.ias_restr > 0 && leg.alt != kUnset) {
      marks.push_back({along, PredictedGroundSpeed(EstimateTas(leg.ias_restr, leg.alt), leg.leg_wind)});
    }
  }
  std::ranges::stable_sort(marks, {}, &SpeedMark::along_nm);
  return marks;
}

}  // namespace

std::string Eta::Text() const { return Format("%02d%02dZ", hour, minute); }

Eta EtaInMinutes(double minutes_to_go) {
  constexpr int kTenthsPerDay = 24 * 60 * 10;
  const double now = sim_clock.zulu_hour * 60 + sim_clock.zulu_minute + sim_clock.clock_second / 60;
  // The remainder carries the time past midnight: 23:59.5 plus 1 minute is 14405 tenths, which
  // becomes 5, or 00:00.5.
  const int tenths = Truncate((now + std::max(minutes_to_go, 0.0)) * 10) % kTenthsPerDay;
  return {.hour = tenths / 600, .minute = tenths / 10 % 60, .tenths = tenths % 10};
}

Eta EtaAtDistance(double distance_nm, double speed_kt) {
  return EtaInMinutes(speed_kt > 0 ? std::max(distance_nm, 0.0) * 60 / speed_kt : 0);
}

// Between two marks the speed is taken to change evenly with the distance flown.
double MinutesAlongRoute(double distance_nm) {
  if (distance_nm <= 0) return 0;
  const std::vector<SpeedMark> marks = PredictedSpeedsAhead();
  if (marks.empty()) return 0;
  double minutes = 0;
  double at = 0;
  double speed = marks.front().knots;
  for (const SpeedMark& mark : marks) {
    // Skips marks at the place already reached, which would make the division below one by zero.
    // If the first mark lies ahead, its speed holds from the start up to it.
    if (mark.along_nm <= at) continue;
    const double end = std::min(mark.along_nm, distance_nm);
    // From 200 kt at 0 to 400 kt at 20 nm, a distance of 10 nm ends at 300 kt; the mean of 250 kt
    // gives 2.4 minutes.
    const double end_speed = speed + (mark.knots - speed) * (end - at) / (mark.along_nm - at);
    minutes += (end - at) / ((speed + end_speed) / 2) * 60;
    at = end;
    speed = end_speed;
    if (at >= distance_nm) return minutes;
  }
  return minutes + (distance_nm - at) / speed * 60;
}

Eta EtaAlongRoute(double distance_nm) { return EtaInMinutes(MinutesAlongRoute(distance_nm)); }

double FuelAtDistance(double distance_nm) {
  const double climb_ends = std::min(vnav.toc ? 0 : progress.dist_to_toc, distance_nm);
  // The lower bound keeps the cruise part from going negative. With 100 nm to go, climb ending at
  // 30 and descent starting at 150, cruise covers 70 and descent 0.
  const double cruise_ends = std::clamp(vnav.tod ? 0 : progress.dist_to_tod, climb_ends, distance_nm);
  const double burn = predictions.clb_burn_per_nm * climb_ends +
                      predictions.crz_burn_per_nm * (cruise_ends - climb_ends) +
                      predictions.des_burn_per_nm * (distance_nm - cruise_ends);
  return std::max(FmcFuelWeight() - burn * (1 + perf.cost_index_fuel_factor), 0.0);
}

}  // namespace k40::deck
