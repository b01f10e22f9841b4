/*
 * Works out the fuel and the time to give the simulator when the aircraft jumps to another
 * position. With a usable route the fuel is reckoned back from what should remain at the
 * destination; without one, a rough burn for the jump is taken off the tanks.
 */
#include "fmc/reposition.h"

#include <algorithm>

#include "fmc/distances.h"
#include "fmc/fuel.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kRoughFuelFlow = 5000;  // lb/h
constexpr double kSlowestJumpKt = 170;
constexpr double kUnusableCenterGal = 2;
constexpr double kLeastMainGal = 15;

double Gallons(double pounds) { return DivideOr(pounds, ReadToken(Token::FuelDensity), 0); }

double MainTanksWeight() { return MainTankWeight(Side::Left) + MainTankWeight(Side::Right); }

RepositionFuel InMainTanksOnly(double pounds) {
  // The pounds cover both main tanks and the result is for each, hence the half.
  return {kUnusableCenterGal, std::max(kLeastMainGal, Gallons(pounds) / 2)};
}

// The centre tank is burnt first. A burn that would run the main tanks dry leaves them as they are.
RepositionFuel AfterBurning(double burn) {
  const double center = CenterFuelWeight();
  if (burn <= center) return {Gallons(center - burn), std::nullopt};
  const double mains = MainTanksWeight();
  const double from_mains = burn - center;
  // With 4000 lb in the centre and 20000 in the mains, a burn of 6000 leaves 18000 in the mains.
  return InMainTanksOnly(mains > from_mains ? mains - from_mains : mains);
}

RepositionFuel Distributed(double pounds) {
  const double mains = MainTanksWeight();
  if (pounds <= mains) return InMainTanksOnly(pounds);
  // The mains keep what they hold and the centre takes the rest.
  return {Gallons(pounds - mains), Gallons(mains) / 2};
}

}  // namespace

RepositionFuel ComputeRepositionFuel(LatLon position, double distance_nm, double speed_kt, double destination_fuel_lb) {
  if (!HasActiveLeg() || predictions.route_avg_ground_speed <= 0) {
    // A jump of 85 NM at 170 kt or less counts as half an hour and 2500 lb.
    return AfterBurning(distance_nm / std::max(kSlowestJumpKt, speed_kt) * kRoughFuelFlow);
  }
  MeasureRouteFrom(position);
  // Starting from no fuel, the prediction is the burn below zero: -4000 means 4000 lb needed.
  const double burn_to_destination = -PredictFuelAtDestination(0);
  return Distributed(destination_fuel_lb + burn_to_destination);
}

void AdvanceClockForReposition(double distance_nm, double speed_kt) {
  if (speed_kt <= 0 || distance_nm < 0) return;
  // From 23:50, 90 NM at 360 kt add 15 minutes: 1445, which wraps to 00:05.
  const int minutes = Truncate(sim_clock.zulu_hour * 60 + sim_clock.zulu_minute + distance_nm * 60 / speed_kt);
  SendKeyEvent(KeyEvent::PutUtcHour, minutes / 60 % 24);
  SendKeyEvent(KeyEvent::PutUtcMinute, minutes % 60);
}

}  // namespace k40::deck
