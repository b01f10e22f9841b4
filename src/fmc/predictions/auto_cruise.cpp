/*
 * Works out a cruise level from the length of the active route and derives the speed schedule from
 * the same estimate. One Trip is passed through FitTrip several times: each pass flies a climb and
 * a descent in steps, lowers the ceiling until both fit their budget, and leaves a new start
 * weight for the next pass. The ceiling is never raised again, so a later pass can only keep it or
 * lower it. The final ceiling is then rounded to a level for the direction of flight, and the
 * averages of the last pass set speeds and predictions.
 */
#include "fmc/predictions/auto_cruise.h"

#include <algorithm>
#include <vector>

#include "common/atmosphere.h"
#include "common/config.h"
#include "controls/state/autoflight.h"
#include "fmc/performance/altitudes.h"
#include "fmc/performance/profiles.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kIterations = 5;  // for the weight to settle on the trip fuel
constexpr double kStepNm = 20;
constexpr double kLowestCeilingFt = 3000;
constexpr double kLowAltitudeFt = 10000;
constexpr double kFastestLowTasKt = 300;
constexpr double kMachChangeoverFt = 30000;
constexpr double kClimbTasPercentOfIas = 147.1;

enum class Slope { Climb, Descent };

struct Trip {
  double length = 0;  // NM
  double budget = 0;  // NM that the climb may take, and the descent too
  double weight = 0;  // lb
  double ceiling = kAltitudeCapabilityFt;
  ProfilePoint climb{};  // averages
  ProfilePoint cruise{};
  ProfilePoint descent{};
};

double RouteLength() {
  double length = 0;
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(0).pos, 1, FpCnt())) {
    // The miles of the missed approach must not count, or a short trip would get too high a level.
    if (ActiveLeg(stretch.leg).IsMissedApproach()) break;
    length += stretch.distance_nm;
  }
  return length;
}

// A route of 1000 NM gives 200 NM to each slope; one of 300 NM gives 150 - 15 = 135, which leaves
// 30 NM of cruise; one of 60 NM gives 30 to each and leaves no cruise.
double SlopeBudget(double route_length) {
  const double half = route_length / 2;
  if (half > 450) return 200;
  return half > 35 ? half - 15 : half;
}

ProfilePoint PerformanceAt(Slope slope, double weight, double altitude) {
  const bool climbing = slope == Slope::Climb;
  ProfilePoint point = climbing ? ClimbProfileLookup(weight, altitude) : DescentProfileLookup(altitude);
  if (altitude >= kLowAltitudeFt) return point;
  // A configured speed of 0 turns the transition limit off. Otherwise the limit replaces the
  // profile's speed, and the 300 kt cap below still applies to the result.
  if (config.ClbTransSpdRest > 0 && altitude < config.ClbTransAltRest - (climbing ? 25 : 30)) {
    const double limit = std::max(speed_cues.weight_speed_floor, config.ClbTransSpdRest);
    point.true_airspeed = climbing ? EstimateTas(limit, altitude) : limit;
  }
  point.true_airspeed = std::min(point.true_airspeed, kFastestLowTasKt);
  return point;
}

double StepHours(const ProfilePoint& step) { return kStepNm / step.true_airspeed; }

// The quicker a step, the more it counts.
ProfilePoint Average(const std::vector<ProfilePoint>& steps) {
  // Needs at least one step, which FlySlope guarantees. A step of 20 NM takes 0.05 h at 400 kt and
  // 0.1 h at 200 kt, so the first gets twice the share of the second.
  double mean_hours = 0;
  for (const ProfilePoint& step : steps) mean_hours += StepHours(step) / Count(steps);
  ProfilePoint average;
  for (const ProfilePoint& step : steps) {
    const double share = mean_hours / StepHours(step) / Count(steps);
    average.true_airspeed += share * step.true_airspeed;
    average.rate += share * step.rate;
    average.fuel_flow += share * step.fuel_flow;
  }
  return average;
}

// Flies upwards from an airport, the descent too, and burns the fuel for it.
ProfilePoint FlySlope(Slope slope, double altitude, Trip& trip) {
  std::vector<ProfilePoint> steps;
  do {
    const ProfilePoint& step = steps.emplace_back(PerformanceAt(slope, trip.weight, altitude));
    // The rate is in ft/min, hence the 60: 2000 ft/min at 400 kt for 0.05 h gains 6000 ft.
    altitude += step.rate * 60 * StepHours(step);
    trip.weight -= step.fuel_flow * StepHours(step);
  } while (altitude < trip.ceiling && Count(steps) * kStepNm < trip.budget);
  // The step that broke through the ceiling is left out of the average, unless it is the only one,
  // since Average cannot work on none.
  if (altitude >= trip.ceiling && Count(steps) > 1) steps.pop_back();
  return Average(steps);
}

double SlopeLength(const ProfilePoint& slope, double ceiling) {
  // Measured from zero feet: 30000 ft at 2000 ft/min takes 15 minutes, which at 400 kt is 100 NM.
  return ceiling / slope.rate * slope.true_airspeed / 60;
}

double FuelFor(double distance, const ProfilePoint& phase) { return distance / phase.true_airspeed * phase.fuel_flow; }

// Lowers the ceiling until the climb and the descent fit, and takes on the fuel for the trip.
void FitTrip(Trip& trip) {
  // The order matters, because FlySlope takes its fuel off trip.weight: the descent starts at the
  // weight after the climb, and the cruise is looked up after both.
  trip.climb = FlySlope(Slope::Climb, ActiveLeg(0).alt_restr, trip);
  trip.descent = FlySlope(Slope::Descent, ActiveLeg(FpCnt()).alt_restr, trip);
  trip.cruise = CruiseProfileLookup(trip.weight, trip.ceiling);

  double climb_nm = SlopeLength(trip.climb, trip.ceiling);
  double descent_nm = SlopeLength(trip.descent, trip.ceiling);
  // The averages stay fixed while the ceiling drops. With a climb of 100 NM to 30000 ft and a
  // budget of 82 NM, 25000 ft still needs 83.3 NM and 24000 ft needs 80, so the loop ends there.
  // At 3000 ft it ends even if a slope does not fit.
  while (std::max(climb_nm, descent_nm) > trip.budget && trip.ceiling > kLowestCeilingFt) {
    trip.ceiling = std::max(trip.ceiling - 1000, kLowestCeilingFt);
    if (climb_nm > trip.budget) climb_nm = SlopeLength(trip.climb, trip.ceiling);
    if (descent_nm > trip.budget) descent_nm = SlopeLength(trip.descent, trip.ceiling);
  }
  trip.weight = flight.zero_fuel_weight + FuelFor(climb_nm, trip.climb) +
                FuelFor(trip.length - climb_nm - descent_nm, trip.cruise) +
                FuelFor(std::min(trip.budget, SlopeLength(trip.descent, trip.ceiling)), trip.descent);
}

// Odd thousands eastbound and even ones westbound. Above FL410 only the westbound FL430 is within any aircraft's reach.
int SemicircularLevel(double ceiling, bool eastbound) {
  const double highest = MaxAltitude() * 100;
  if (!eastbound && ceiling >= 42000 && highest >= 43000) return 43000;
  // A ceiling of 36500 ft gives 36, which is even: westbound takes 36000 and eastbound steps down
  // to 35000.
  const int thousands = Truncate(std::min({ceiling, highest, 41000.0}) / 1000);
  const bool is_odd = thousands % 2 != 0;
  return (is_odd == eastbound ? thousands : thousands - 1) * 1000;
}

int IndicatedInTens(double true_airspeed, double tas_percent_of_ias) {
  // Truncates to whole knots and then to tens: 400 kt at 147.1 percent is 271.9, which becomes
  // 270.
  return Truncate(true_airspeed * 100 / tas_percent_of_ias) / 10 * 10;
}

void SetSpeedsFor(const Trip& trip, int level) {
  speeds.climb_ias = IndicatedInTens(trip.climb.true_airspeed, kClimbTasPercentOfIas);
  // The ratio grows with the level: at 35000 ft it is 154.95 percent, so 450 kt true becomes 290.
  speeds.cruise_ias = IndicatedInTens(trip.cruise.true_airspeed, 100 + level / 1000.0 * 1.57);
  speeds.descent_ias = IndicatedInTens(trip.descent.true_airspeed, kClimbTasPercentOfIas);
  // The Mach numbers are computed from the indicated speeds just stored, so they have to come
  // after them.
  speeds.climb_mach = MachFromIas(speeds.climb_ias, kMachChangeoverFt);
  speeds.cruise_mach = MachFromIas(speeds.cruise_ias, level);
  speeds.descent_mach = MachFromIas(speeds.descent_ias, kMachChangeoverFt);
  predictions.default_climb_rate = Truncate(trip.climb.rate);
}

}  // namespace

int ComputeAutoCruiseAltitude() {
  const double length = RouteLength();
  // The extra 100 lb only starts the iteration; from the first pass on, FitTrip puts the estimated
  // trip fuel in its place.
  Trip trip = {.length = length, .budget = SlopeBudget(length), .weight = flight.zero_fuel_weight + 100};
  for (int i = 0; i < kIterations; ++i) FitTrip(trip);

  const bool eastbound = TrueCourse(ActiveLeg(0).pos, ActiveLeg(FpCnt()).pos) < 180;
  const int level = SemicircularLevel(trip.ceiling, eastbound);
  SetSpeedsFor(trip, level);
  return level;
}

}  // namespace k40::deck
