/*
 * Works out landing distances and VREF for the landing page. The distance depends on its arguments
 * alone, so it can be worked out for one braking setting after another, while the VREF step reads
 * and writes shared state. HasAllLandingInputs tells whether the page is filled in.
 */
#include "efb/performance/computation/landing.h"

#include "common/flight_data.h"
#include "fmc/performance/vref.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kReducedFlapsFt = 180;
constexpr double kManualSpeedbrakesFt = 25;
constexpr double kEngineAntiIceFt = 20;
constexpr double kEngineAndWingAntiIceFt = 40;

}  // namespace

double ComputeLandingDistance(const EfbLanding& landing, double headwind_kt, const LandingBraking& braking) {
  // MAX MANUAL with 20 kt of headwind and 5 kt added to VREF gives 4540 - 440 + 190 = 4290 ft. A
  // tailwind is a negative headwind and so lengthens the distance.
  double feet = braking.base + headwind_kt * braking.per_10_kt_headwind / 10 +
                landing.efb_ldg_vref_add * braking.per_5_kt_vref_add / 5;
  if (landing.efb_ldg_reversers == "ONE INOP") feet += braking.one_reverser_inop;
  if (landing.efb_ldg_reversers == "ALL OFF") feet += braking.reversers_off;
  if (landing.efb_ldg_condition == "WET") feet += braking.wet;
  // Any setting but "30" costs the full amount, an empty one included.
  if (landing.efb_ldg_flaps != "30") feet += kReducedFlapsFt;
  if (landing.efb_ldg_spoilers == "MANUAL") feet += kManualSpeedbrakesFt;
  if (landing.efb_ldg_anti_ice == "ENG ONLY") feet += kEngineAntiIceFt;
  if (landing.efb_ldg_anti_ice == "ENG + WING") feet += kEngineAndWingAntiIceFt;
  return feet;
}

bool HasAllLandingInputs() {
  const EfbLanding& landing = efb_landing;
  return !landing.efb_ldg_airport.empty() && !landing.efb_ldg_runway.empty() && !landing.efb_ldg_condition.empty() &&
         landing.efb_ldg_qnh > 0 && landing.efb_ldg_weight > 0 && !landing.efb_ldg_flaps.empty() &&
         !landing.efb_ldg_anti_ice.empty() && !landing.efb_ldg_reversers.empty() && !landing.efb_ldg_spoilers.empty() &&
         !landing.efb_ldg_brakes.empty();
}

void ComputeLandingPerformance() {
  const double vref = LookupVref(LeadingInt(efb_landing.efb_ldg_flaps), flight.gross_weight);
  // A lookup without a positive result leaves the former VREF in place.
  if (vref > 0) efb_landing.efb_ldg_vref = vref;
  // From here on the takeoff computation leaves VREF alone.
  efb_landing.efb_ldg_calculated = true;
  efb.efb_keyboard_shown = false;
}

}  // namespace k40::deck
