// The amber line, the green line, and the thrust-limit mode that chooses it.
#include <algorithm>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/flaps.h"
#include "fbw/readers.h"
#include "fbw/thrust/engine_model.h"
#include "fbw/thrust/rating_tables.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "interface/autoflight.h"
#include "interface/engines.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum ThrustLimit;

constexpr double kHighestFlexTemp = 74;
constexpr double kLowestReductionFt = 800;
constexpr double kEngineOutN1 = 16;

struct Ratings {
  double to_n1 = 100.2;
  double clb_n1 = 96.7;
  double clb_derate = 0;  // 0 none, 1 CLB 1, 2 CLB 2; fractions while it washes out

  // One automatic change for each climb or level-off, so that the crew's own selection then holds.
  bool clb_latch = false;
  bool crz_latch = false;

  // From the first limit after the takeoff's until the aircraft is back on the runway: the takeoff's assumed
  // temperature and derate, which the crew's entries keep for the next takeoff, no longer rate a go-around.
  bool takeoff_over = false;
};
Ratings ratings;
[[maybe_unused]] const bool kept = start_values.Keep(ratings);

bool IsVariantKnown() { return airframe.variant_code >= 8 && airframe.variant_code <= 10; }

// The first family's line has no schedule: on the longer variants it creeps up to its stop. It waits for the variant,
// or the K40-8's line would keep what it crept in the first seconds.
void UpdateAmberLine() {
  double& line = thrust_limits.amber_line;
  line = HasSecondEngineFamily() ? std::clamp(100.95 - 0.3303 * ReadOutsideAirTemp(), 87.9, 100.8)
                                 : std::clamp(line, 87.9, 108.5);
  if (IsVariantKnown() && airframe.variant_code != 8) line += 3;
  WriteNamed(kFadecAmberLine, line);
}

double DeratedTakeoffN1(double celsius, double derate) {
  const double n1 = TakeoffN1(HasSecondEngineFamily(), std::clamp(ReadIndicatedAltitude(), 0.0, 14000.0), celsius);
  if (derate == 0) return n1;
  return n1 - (derate == 1 ? 6.5 : 10.2);
}

double VariantIncrement(double takeoff_derate) {
  if (airframe.variant_code == 9) return takeoff_derate == 0 ? 5.2 : 2.2;
  if (airframe.variant_code == 10) return takeoff_derate == 0 ? 6.7 : 3.9;
  return 0;
}

double OnDisplayScale(double n1) { return HasSecondEngineFamily() ? ScaleN1ForSecondEngineFamily(n1, false) : n1; }

void RateTakeoff() {
  const double flex_temp = ratings.takeoff_over ? kNoFlexTemp : thrust_limits.flex_temp;
  const double celsius = flex_temp == kNoFlexTemp ? ReadOutsideAirTemp() : std::min(flex_temp, kHighestFlexTemp);
  thrust_limits.to_derate = ratings.takeoff_over ? 0 : ReadNamed(kFmcToDerate);
  const bool anti_ice = IsEngineAntiIceOn(Side::Left) || IsEngineAntiIceOn(Side::Right) || IsWingAntiIceOn();
  ratings.to_n1 = DeratedTakeoffN1(celsius, thrust_limits.to_derate) - (anti_ice ? 0.6 : 0);
}

double PresentClimbN1() {
  const double altitude = ReadIndicatedAltitude();
  const bool off_table = HasSecondEngineFamily() && altitude >= 43000;
  return ClimbN1(HasSecondEngineFamily(), off_table ? 0 : altitude, ReadTotalAirTemp());
}

void CancelDerates() {
  if (ratings.clb_derate == 0) return;
  ratings.clb_derate = 0;
  WriteNamed(kFmcClbDerate, 0);
  WriteNamed(kFmcToDerate, 0);
}

void RateClimb() {
  constexpr double kWashOutFromFt = 12000;
  constexpr double kWashedOutFt = 30000;
  const double altitude = ReadIndicatedAltitude();
  ratings.clb_derate = ReadNamed(kFmcClbDerate);
  if (altitude > kWashedOutFt) {
    CancelDerates();
  } else if (altitude > kWashOutFromFt) {
    ratings.clb_derate *= (kWashedOutFt - altitude) / (kWashedOutFt - kWashOutFromFt);
  }
  ratings.clb_n1 = PresentClimbN1() * (9.7 - 0.25 * ratings.clb_derate) * 0.1;
}

void UpdateRatings() {
  switch (thrust_limits.thrust_limit_mode) {
    case To:
    case Ga: RateTakeoff(); break;
    case Con:
      ratings.clb_n1 = PresentClimbN1() + 1.2;
      CancelDerates();
      break;
    case Clb: RateClimb(); break;
    case Crz:
      if (ReadIndicatedAltitude() > 25000) CancelDerates();
      break;
  }
}

double ReferenceN1() {
  const ThrustLimit mode = thrust_limits.thrust_limit_mode;
  if (mode == To || mode == Ga) return ratings.to_n1;
  return mode == Crz ? ratings.clb_n1 - 1.9 : ratings.clb_n1;
}

void UpdateGreenLine() {
  thrust_limits.green_n1 =
      std::min(ReferenceN1(), thrust_limits.amber_line) + VariantIncrement(thrust_limits.to_derate);
  thrust_limits.green_line_of = thrust_limits.thrust_limit_mode;
  if (IsVariantKnown()) WriteNamed(kFadecGreenLine, OnDisplayScale(thrust_limits.green_n1));
}

ThrustLimit LimitForConfiguration(ThrustLimit mode) {
  const double height = ReadHeightOverGroundFeet();
  const double airspeed = ReadIndicatedAirspeed();
  const double flap_handle = ReadFlapsHandlePosition();
  const double weaker_n1 = std::min(ReadEngineN1(Side::Left), ReadEngineN1(Side::Right));
  const bool on_final = autoflight.vert_mode == VertMode::GlideSlope || autoflight.vert_mode == VertMode::GlidePath;
  const bool at_reduction = height > thrust_limits.thr_red_ht && height < thrust_limits.thr_red_ht + 300;

  const bool on_the_runway = height < 20 && airspeed < 60;
  if (on_the_runway) mode = To;
  if ((flap_handle > 11000 || on_final) && airspeed > 60) mode = Ga;
  if (at_reduction && flap_handle < 14000 && (mode == To || mode == Ga)) mode = Clb;
  if (weaker_n1 <= kEngineOutN1 && height > 50) mode = Con;
  if (on_the_runway) ratings.takeoff_over = false;
  if (mode != To && mode != Ga && height > 50) ratings.takeoff_over = true;
  return mode;
}

ThrustLimit LimitForVerticalMode(ThrustLimit mode) {
  const VertMode flown = autoflight.vert_mode;
  if (flown == VertMode::Alt || flown == VertMode::VnavPth) {
    ratings.clb_latch = false;
    if (mode == Crz || ratings.crz_latch || ReadHeightOverGroundFeet() <= thrust_limits.thr_red_ht + 1000) return mode;
    ratings.crz_latch = true;
    return Crz;
  }
  ratings.crz_latch = false;
  if ((flown != VertMode::FlchSpd && flown != VertMode::VnavSpd) || mode != Crz || ratings.clb_latch) return mode;
  ratings.clb_latch = true;
  return Clb;
}

// The CDU writes the variable too, when the crew selects a limit.
void UpdateLimitMode() {
  thrust_limits.thr_red_ht = std::max(ReadNamed(kThrustReductionHeight), kLowestReductionFt);
  const auto selected = static_cast<ThrustLimit>(Truncate(ReadNamed(kThrustLimit)));
  thrust_limits.thrust_limit_mode = LimitForVerticalMode(LimitForConfiguration(selected));
  WriteNamed(kThrustLimit, static_cast<int>(thrust_limits.thrust_limit_mode));
}

void UpdateFlightBagReference() {
  const double efb_flex = ReadNamed(kEfbFlexTemp);
  const double efb_to_thrust = ReadNamed(kEfbToThrust);
  const double celsius = std::max(ReadOutsideAirTemp(), std::min(efb_flex, kHighestFlexTemp));
  WriteNamed(kEfbThrustRef, OnDisplayScale(DeratedTakeoffN1(celsius, efb_to_thrust) + VariantIncrement(efb_to_thrust)));
}

}  // namespace

// When time runs faster, on every frame: the green line, at its steps, would keep the takeoff's rating for some seconds
// of the climb after the limit went to CLB, and the autothrottle in THR REF would hold the takeoff's N1 meanwhile.
void UpdateThrustLimits() {
  // The amber line and the flight bag's takeoff thrust are readings of the aircraft: worked out at real time's moments
  // in the flight, and the first family's line creeps to its stop as many seconds of flight as at real time. Once a
  // real second, at 16x each stood for up to 16 s of the flight.
  for (int pass = TimesAtRealTimesMoments(kAmberLineStep); pass > 0; --pass) UpdateAmberLine();
  if (IsDue(kShowThrustLimits)) {
    thrust_limits.flex_temp = ReadNamed(kFmcFlexTemperature);
    if (IsDue(kUpdateRatings)) UpdateRatings();
    UpdateGreenLine();
    UpdateLimitMode();
  }
  if (AtRealTimesMoment(kFlightBagReferenceStep)) UpdateFlightBagReference();
}

}  // namespace k40::fbw
