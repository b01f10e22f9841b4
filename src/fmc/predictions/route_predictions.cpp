/*
 * Runs one full prediction pass over the active route: it estimates airspeeds, places the tops of
 * climb and descent, predicts the legs between and beyond them, and ends with the fuel burn. The
 * steps talk through shared state, so their order matters: the true airspeeds come first because
 * the descent rate is worked out from them, and the climb's outcome tells the descent where to
 * start. A second entry point places the top of climb alone.
 */
#include "fmc/predictions/route_predictions.h"

#include <algorithm>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "fmc/fuel.h"
#include "fmc/predictions/auto_cruise.h"
#include "fmc/predictions/climb_legs.h"
#include "fmc/predictions/descent_legs.h"
#include "fmc/predictions/fuel_burn.h"
#include "fmc/predictions/top_points.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kFlyingFromKt = 100;
constexpr double kTypicalClimbAltitudeFt = 10000;

void EstimateTrueAirspeeds() {
  // Climb and descent each get one airspeed, taken halfway up: with a cruise altitude of 36000 ft,
  // at 18000 ft.
  const int halfway_up = perf.cruise_alt / 2;
  predictions.climb_tas_estimate = EstimateTas(speeds.climb_ias, halfway_up);
  predictions.cruise_tas_estimate = EstimateTas(speeds.cruise_ias, perf.cruise_alt);
  predictions.descent_tas_estimate = EstimateTas(speeds.descent_ias, halfway_up);
}

// On the ground the profile starts at the origin, in flight at the aircraft.
PredictedClimb StartOfClimb() {
  PredictedClimb climb = {.altitude = ActiveLeg(0).alt_restr,
                          .weight = takeoff_ref.takeoff_weight,
                          .rate = std::max<double>(predictions.default_climb_rate, 1)};
  // One rate serves the whole length estimate; MeasureClimb looks the rate up again for each
  // stretch.
  climb.LookUpRate(kTypicalClimbAltitudeFt);
  if (flight.ground_speed >= kFlyingFromKt) {
    climb.altitude = flight.plane_alt;
    climb.weight = flight.gross_weight;
  }
  return climb;
}

}  // namespace

void ComputeRoutePredictions() {
  if (flight.zero_fuel_weight > takeoff_ref.takeoff_weight) takeoff_ref.takeoff_weight = PresentGrossWeight();
  if (route.stpos < 1 || route.stpos > FpCnt()) return;
  if (perf.cruise_alt == 0) perf.init_cruise_alt = perf.cruise_alt = ComputeAutoCruiseAltitude();
  EstimateTrueAirspeeds();

  const PredictedClimb start = StartOfClimb();
  const double estimate_nm = start.DistanceToGain(perf.cruise_alt - flight.plane_alt);
  // Once vnav.toc is set, the top stays where it is and the estimate goes on with a fuel flow of
  // 0.
  const ClimbToTop top = vnav.toc ? ClimbToTop{.distance_nm = estimate_nm} : PlaceTopOfClimb(start, estimate_nm);
  const double toc_distance = top.distance_nm;
  const double ceiling = ApplyStepAltitudes();
  PlaceTopOfDescent(ceiling);

  const ClimbOutcome climb = PredictClimbLegs(start, toc_distance);
  if (vnav.toc) predictions.toc_stpos = std::min(predictions.toc_stpos, route.stpos - 1);
  PredictDescentLegs(climb.toc_leg, std::max(climb.cruise_level, Truncate(ceiling)));
  PredictMissedApproachLegs(climb.last_wind);

  CheckCruiseAltitudeIsReached();
  PredictFuelBurn(top, start.weight);
}

void PlaceTopOfClimbFromAircraft(double farthest_nm) {
  // PlaceTopOfClimb overwrites this with the cruise altitude, so it is saved here and put back
  // after the call.
  const double crossing_ft = vnav.cross_at_elev;  // a constraint ahead may still hold the climb down
  const PredictedClimb start = StartOfClimb();
  PlaceTopOfClimb(start, start.DistanceToGain(perf.cruise_alt - flight.plane_alt), farthest_nm);
  vnav.cross_at_elev = crossing_ft;
}

}  // namespace k40::deck
