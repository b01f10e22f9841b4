/*
 * Works out V1, VR, V2 and the stabilizer trim for takeoff. Each speed is a sum of terms for
 * weight, temperature with altitude, and derate; it is then raised to a minimum and rounded. The
 * minimums of VR and V2 themselves depend on the minimum V1, and V1 is finally capped at VR. The
 * air comes from the shared flight data, while weight, flaps, derate, wind and runway state come
 * in with the conditions. The trim is separate and is interpolated from two tables by weight and
 * centre of gravity.
 */
#include "fmc/performance/takeoff_speeds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cdu/performance_state.h"
#include "fmc/fuel.h"
#include "fmc/performance/lookup.h"
#include "fmc/state.h"
#include "support/stabiliser_trim.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr int kDefaultFlaps = 5;
constexpr double kWetV1ReductionKt = 6;

// Holds one figure for each of the three speeds: a speed in knots, a factor per kilogram or a
// correction, depending on where it is used.
struct VSpeeds {
  double v1 = 0;
  double vr = 0;
  double v2 = 0;
};

// A speed is per_kg times the weight, plus base.
struct FlapTerm {
  int flaps;
  VSpeeds per_kg;
  VSpeeds base;
};
constexpr FlapTerm kFlapTerms[] = {
    {5, {0.00048, 0.000482, 0.000412}, {49.14, 51.57, 74.43}},
    {10, {0.000455, 0.00048, 0.0004}, {50.5, 51.07, 74.43}},
    {15, {0.000443, 0.000448, 0.000384}, {50.86, 52.43, 74.43}},
    {17, {0.00043, 0.000445, 0.000382}, {50.96, 51.43, 74.43}},
    {18, {0.00042, 0.00044, 0.00038}, {51.16, 50.43, 74.43}},
    {20, {0.000411, 0.00043, 0.0004}, {52.71, 50.33, 66.67}},
};

// By TakeoffDerate.
constexpr VSpeeds kDerateAdjustments[] = {{0, 0, 0}, {2.2, 0.4, -1.0}, {4.4, 2.1, -1.1}};

// Stabilizer units by weight in kilograms and centre of gravity.
constexpr double kTrimCentresOfGravity[] = {6, 10, 14, 18, 22, 26, 30, 32, 36, 38};
// The ten values of a row belong to kTrimCentresOfGravity in the same order, so a column has to be
// added or removed in both trim tables and in that list.
constexpr WeightRow<10> kTrimTableFlaps5[] = {
    {100000, {5.3, 4.4, 3.6, 2.8, 1.9, 1.1, 0.3, 0.3, 0.3, 0.3}},
    {120000, {5.6, 4.8, 3.9, 3.0, 2.2, 1.3, 0.5, 0.3, 0.3, 0.3}},
    {140000, {6.8, 5.8, 4.9, 3.9, 3.0, 2.0, 1.1, 0.6, 0.3, 0.3}},
    {160000, {8.0, 7.0, 6.0, 4.9, 3.9, 2.8, 1.8, 1.3, 0.3, 0.3}},
    {170000, {8.4, 7.3, 6.2, 5.1, 4.0, 3.0, 1.9, 1.3, 0.3, 0.3}},
    {180000, {8.7, 7.6, 6.5, 5.3, 4.2, 3.1, 1.9, 1.4, 0.3, 0.3}},
    {190000, {9.0, 7.9, 6.7, 5.6, 4.4, 3.3, 2.1, 1.6, 0.4, 0.3}},
    {200000, {9.4, 8.2, 7.0, 5.9, 4.7, 3.5, 2.4, 1.8, 0.6, 0.3}},
    {210000, {9.7, 8.5, 7.3, 6.1, 4.9, 3.8, 2.6, 2.0, 0.8, 0.4}},
    {220000, {10.0, 8.8, 7.6, 6.4, 5.2, 4.0, 2.8, 2.2, 1.0, 0.6}},
    {240000, {10.5, 9.3, 8.1, 6.9, 5.7, 4.5, 3.3, 2.7, 1.5, 1.1}},
};
constexpr WeightRow<10> kTrimTableFlapsAbove5[] = {
    {100000, {6.0, 5.1, 4.3, 3.4, 2.6, 1.7, 0.9, 0.5, 0.3, 0.3}},
    {120000, {6.4, 5.6, 4.7, 3.8, 2.9, 2.0, 1.1, 0.7, 0.3, 0.3}},
    {140000, {7.8, 6.8, 5.8, 4.8, 3.8, 2.8, 1.8, 1.3, 0.3, 0.3}},
    {160000, {9.3, 8.1, 6.9, 5.7, 4.5, 3.3, 2.1, 1.5, 0.3, 0.3}},
    {170000, {9.7, 8.5, 7.3, 6.1, 4.9, 3.6, 2.4, 1.8, 0.6, 0.4}},
    {180000, {10.2, 8.9, 7.7, 6.5, 5.2, 4.0, 2.7, 2.1, 0.9, 0.4}},
    {190000, {10.5, 9.3, 8.0, 6.7, 5.5, 4.2, 3.0, 2.3, 1.1, 0.6}},
    {200000, {10.9, 9.6, 8.3, 7.0, 5.7, 4.4, 3.2, 2.5, 1.2, 0.7}},
    {210000, {11.1, 9.9, 8.6, 7.3, 6.0, 4.7, 3.4, 2.8, 1.5, 1.0}},
    {220000, {11.4, 10.1, 8.8, 7.5, 6.2, 5.0, 3.7, 3.0, 1.8, 1.3}},
    {240000, {11.9, 10.6, 9.3, 8.1, 6.8, 5.5, 4.2, 3.6, 2.3, 1.8}},
};

// Flaps 5 at 150000 kg give a V1 of 0.00048 * 150000 + 49.14 = 121.14 kt, a VR of 123.87 and a V2
// of 136.23. The flap setting must match exactly; one that the table lacks gives zeros.
VSpeeds SpeedsForWeight(int flaps, double weight_kg) {
  const auto term = std::ranges::find(kFlapTerms, flaps, &FlapTerm::flaps);
  if (term == std::end(kFlapTerms)) return {};
  return {term->per_kg.v1 * weight_kg + term->base.v1, term->per_kg.vr * weight_kg + term->base.vr,
          term->per_kg.v2 * weight_kg + term->base.v2};
}

// At the present outside temperature; below -60 degrees the line goes on.
double ByTemperature(double at_minus_60, double at_0, double at_20, double at_40) {
  const double temperature = flight.static_air_temp;
  // Between -60 and 0 degrees this is a straight line: with 2.1 at -60 and 1.1 at 0, -30 degrees
  // gives 1.1 + (-1.0 * -30 / 60) = 1.6. Above 40 degrees the curve below stays level.
  if (temperature < 0) return at_0 + (at_0 - at_minus_60) * temperature / 60;
  const Breakpoint curve[] = {{0, at_0}, {20, at_20}, {40, at_40}};
  return Interpolate(curve, temperature);
}

VSpeeds TemperatureTerms() {
  const double h = flight.plane_alt;
  // The same value is passed for -60 and for 0 degrees, so below freezing VR and V2 vary with
  // altitude alone.
  const double cold_vr = 0.000293 * h + 0.53;
  const double cold_v2 = -0.000172 * h - 0.14;
  return {ByTemperature(0.0004 * h + 2.1, 0.0004 * h + 1.1, 0.0006 * h + 0.57, 0.0006 * h + 2.52),
          ByTemperature(cold_vr, cold_vr, 0.000404 * h + 0.55, 0.000414 * h + 1.93),
          ByTemperature(cold_v2, cold_v2, h < 2000 ? 0 : -0.00025 * h, -0.000293 * h - 0.53)};
}

// Before the minimums, and on a dry runway in still air.
VSpeeds BasicSpeeds(const TakeoffConditions& conditions) {
  const VSpeeds weight = SpeedsForWeight(conditions.flaps, conditions.weight_kg);
  const VSpeeds air = TemperatureTerms();
  // The enumerator is the index, so a new derate needs its own row in kDerateAdjustments, in the
  // same order.
  const VSpeeds& derate = kDerateAdjustments[static_cast<int>(conditions.derate)];
  return {weight.v1 + air.v1 + derate.v1, weight.vr + air.vr + derate.vr, weight.v2 + air.v2 + derate.v2};
}

// Depends on temperature and altitude, not on weight or flaps: 20 degrees at 1000 ft give 130.3 -
// 1.97 = 128.33 kt.
double MinimumV1() {
  const double h = flight.plane_alt;
  return ByTemperature(132.3 - 0.00155 * h, 130.7 - 0.00149 * h, 130.3 - 0.00197 * h, 123 - 0.00196 * h);
}

// Minimum speeds by weight in kilograms; not every flap setting has them.
using MinimumCurve = std::vector<Breakpoint>;

double Quadratic(double x, double a, double b, double c) { return a * x * x + b * x + c; }

MinimumCurve MinimumVrCurve(int flaps, double v1_min) {
  // Up to a minimum V1 of 110 kt the floor holds, and above it the line takes over: line(112, 0.9,
  // 13) gives 121 kt for 120.
  const auto line = [v1_min](double floor, double slope, double base) {
    return v1_min <= 110 ? floor : slope * v1_min + base;
  };
  switch (flaps) {
    case 5: return {{100000, line(112, 0.9, 13)}, {130000, line(119, 0.55, 57.67)}, {160000, 132}, {170000, 135}};
    case 15:
      return {{100000, line(112, 0.9, 13)},
              {130000, Quadratic(v1_min, 0.017, -3.535, 293.65)},
              {160000, line(127, 0.15, 110.33)},
              {190000, 138}};
    case 20:
      return {{100000, Quadratic(v1_min, 0.02, -3.84, 302.6)},
              {130000, Quadratic(v1_min, 0.015, -2.71, 239.9)},
              {160000, line(131, 0.5, 75.33)},
              {200000, 137}};
    // Flaps 10, 17 and 18 end here; the empty curve tells RaiseToMinimum to leave the speed alone.
    default: return {};
  }
}

// Each curve is built anew for the given minimum V1. For flaps 5 and 120 kt the point at 100000 kg
// is 0.02 * 14400 - 3.8 * 120 + 298.5 = 130.5 kt.
MinimumCurve MinimumV2Curve(int flaps, double v1_min) {
  switch (flaps) {
    case 5:
      return {{100000, Quadratic(v1_min, 0.02, -3.8, 298.5)},
              {130000, Quadratic(v1_min, 0.0225, -4.645, 365.55)},
              {160000, 0.1 * v1_min + 129.5},
              {170000, 144}};
    case 15:
      return {{100000, Quadratic(v1_min, 0.0225, -4.405, 333.95)},
              {130000, Quadratic(v1_min, 0.015, -2.79, 250.1)},
              {160000, Quadratic(v1_min, 0.0125, -2.685, 278.65)},
              {190000, 147}};
    case 20:
      return {{100000, Quadratic(v1_min, 0.02, -3.84, 302.6)},
              {130000, Quadratic(v1_min, 0.015, -2.71, 239.9)},
              {160000, Quadratic(v1_min, 0.0175, -3.695, 325.55)},
              {200000, 146}};
    default: return {};
  }
}

double RaiseToMinimum(double speed, const MinimumCurve& minimum, double weight_kg) {
  // Below the first weight there is no minimum. Without this test Interpolate would carry the
  // first point's value down to lighter weights.
  if (minimum.empty() || weight_kg < minimum.front().x) return speed;
  return std::max(speed, Interpolate(minimum, weight_kg));
}

double WindAdjustmentOfV1(const TakeoffConditions& conditions) {
  const double tailwind = -conditions.wind_speed * CosDeg(conditions.runway_heading - conditions.wind_direction);
  return tailwind * (tailwind > 0 ? 0.05 : 0.2);
}

}  // namespace

// The minimum is applied after the wind and wet terms, so a wet runway can't take V1 below it. The
// cap at VR comes last and wins even over the minimum; both sides of it are whole knots.
double TakeoffV1(const TakeoffConditions& conditions) {
  const double wet_reduction = conditions.wet ? kWetV1ReductionKt : 0;
  const double v1 = BasicSpeeds(conditions).v1 + WindAdjustmentOfV1(conditions) - wet_reduction;
  return std::min(std::round(std::max(v1, MinimumV1())), TakeoffVr(conditions));
}

double TakeoffVr(const TakeoffConditions& conditions) {
  const MinimumCurve minimum = MinimumVrCurve(conditions.flaps, MinimumV1());
  return std::round(RaiseToMinimum(BasicSpeeds(conditions).vr, minimum, conditions.weight_kg));
}

double TakeoffV2(const TakeoffConditions& conditions) {
  const MinimumCurve minimum = MinimumV2Curve(conditions.flaps, MinimumV1());
  return std::round(RaiseToMinimum(BasicSpeeds(conditions).v2, minimum, conditions.weight_kg));
}

// The formulas take the air where the aircraft is: once airborne that is no longer the runway's, and the speeds stay as
// the takeoff had them.
void ComputeTakeoffSpeeds() {
  if (!flight.on_ground) return;
  // Derate, runway state and wind keep their defaults here: no derate, dry, still air.
  const TakeoffConditions conditions = {.weight_kg = PresentGrossWeight() * kKilogramsPerPound,
                                        .flaps = takeoff_ref.to_flaps != 0 ? takeoff_ref.to_flaps : kDefaultFlaps};
  // VR is settled before V1, because V1 is capped at perf.vr. That holds for an entered VR too,
  // which this function leaves as it stands.
  if (takeoff_ref.vr_entry == 0) perf.vr = Truncate(TakeoffVr(conditions));
  if (takeoff_ref.v2_entry == 0) perf.v2 = Truncate(TakeoffV2(conditions));
  if (takeoff_ref.v1_entry == 0) perf.v1 = std::min(Truncate(TakeoffV1(conditions)), perf.vr);
}

double ComputeTakeoffTrim(int flaps, double cg_percent_mac) {
  const auto& table = flaps <= 5 ? kTrimTableFlaps5 : kTrimTableFlapsAbove5;
  const double weight_kg = flight.gross_weight * kKilogramsPerPound;
  // Multiplying by 4 before rounding and dividing after gives quarter units. Flaps 5, 160000 kg
  // and 20 percent lie midway between 4.9 and 3.9: 4.4 * 4 = 17.6 rounds to 18, so the trim is
  // 4.5.
  const double trim = std::round(4 * InterpolateTable(table, kTrimCentresOfGravity, weight_kg, cg_percent_mac)) / 4;
  // The tables run past the band at the far ends of the centre of gravity; a trim outside it would be warned of.
  return std::clamp(trim, kTakeoffTrimBand.lowest, kTakeoffTrimBand.highest);
}

}  // namespace k40::deck
