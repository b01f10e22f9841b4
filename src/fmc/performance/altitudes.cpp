/*
 * Derives cruise levels from cubic fits over the weight in thousands of pounds, and a radar tilt
 * from the altitude. Results are capped at 411 for the Dash10 and at 431 for other variants.
 */
#include "fmc/performance/altitudes.h"

#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "core/state.h"

namespace k40::deck {
namespace {

constexpr int kDefaultStepFt = 2000;
constexpr double kIdealShareAboveOptimum = 0.7;
constexpr double kFixedTiltUpToFt = 5000;
constexpr double kShortRangeNm = 50;

double LimitToCeiling(double level) { return std::min(level, AircraftVariant() == Variant::Dash10 ? 411.0 : 431.0); }

}  // namespace

double MaxAltitude() {
  const double x = flight.gross_weight / 1000;
  const double feet = 0.00012 * x * x * x - 0.26203 * x * x + 121.62431 * x + 27382;
  // Adding a half before rounding takes a fraction up: 600,000 lb gives about 31,946 ft, hence
  // level 320.
  return LimitToCeiling(std::round(feet / 100 + 0.5));
}

double OptimumAltitude(double weight_lb) {
  const double x = weight_lb / 1000;
  const double feet = 0.00063 * x * x * x - 0.81937 * x * x + 302.95773 * x + 9016;
  return LimitToCeiling(std::round(feet / 100 + 0.3));
}

double RecommendedAltitude(int step_size_ft, double optimum_level, double max_level, double cruise_alt_ft) {
  const double window_ft = step_size_ft != 0 ? step_size_ft : kDefaultStepFt;
  // With an optimum of 340 and a maximum of 370 the ideal is 361; a cruise at 35,000 ft is 1,100
  // ft off and is kept.
  const double ideal_level = optimum_level + kIdealShareAboveOptimum * (max_level - optimum_level);
  return std::abs(cruise_alt_ft - ideal_level * 100) < window_ft ? cruise_alt_ft / 100 : ideal_level;
}

double RangeAltitudeFactor(double range_nm) {
  // Both branches give 4 degrees at 5,000 ft. The tilt is 0 at 25,000 ft and -2 at 35,000 ft, or
  // -3 within 50 NM.
  const double tilt = flight.plane_alt <= kFixedTiltUpToFt ? 4 : 5 - 0.0002 * flight.plane_alt;
  return range_nm > kShortRangeNm ? tilt : 1.5 * tilt;
}

}  // namespace k40::deck
