/*
 * Computes the takeoff page's results: assumed temperature, maximum weight, flaps, thrust rating
 * and speeds. ComputeTakeoffPerformance gathers the inputs into a Departure with the rules of the
 * aircraft variant, and the helpers read that snapshot together with the shared airport analysis
 * table. The order counts: the maximum weight comes first because the load tests divide by it, and
 * the flap breakpoints must be in the table before the flaps are looked up. The flaps then decide
 * the weight limit and the optimum rating, and the results go back into efb_takeoff.
 */
#include "efb/performance/computation/takeoff.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/flight_data.h"
#include "core/state.h"
#include "efb/state.h"
#include "fmc/performance/airport_analysis.h"
#include "fmc/performance/lookup.h"
#include "fmc/performance/takeoff_speeds.h"
#include "fmc/performance/vref.h"
#include "navdata/airports.h"
#include "support/text.h"
#include "support/units.h"

// Weights are pounds, lengths and elevations feet, temperatures Celsius.
namespace k40::deck {
namespace {

// Larger than any weight or temperature handled here, so it drops out of a std::min. It also
// serves as the load of a departure whose maximum weight is zero.
constexpr double kNoLimit = 999999;
constexpr double kFlatRatedTemperature = 30;
constexpr double kWeightLossPerDegree = 3500;
constexpr double kHighestTemperatureLimit = 560500;
constexpr double kWetWeightLoss = 8500;
constexpr double kWetTemperatureLoss = 3;
constexpr double kHighAirportElevation = 5000;
constexpr double kLongRunway = 10000;
constexpr double kVeryLongRunway = 12000;
constexpr double kFullThrustTailwindKt = 6;
constexpr double kHeaviestVrefWeight = 380000;

// Takeoff weights as fractions of the maximum weight.
constexpr double kLightLoad = 0.8;
constexpr double kTo1Load = 0.9;
constexpr double kNoAssumedTemperatureLoad = 0.95;
constexpr double kHeavyLoad = 0.97;

struct FlapFactor {
  int flaps;
  double on_weight_limit;
};

// What differs between the variants. Adding a variant means filling one of these and extending
// RulesOfVariant. Unused places in the two arrays stay zero, and the code that searches them first
// rules out flaps of 0, so the padding is never matched.
struct VariantRules {
  double temperature_limit_base;
  double weight_cap;
  double second_flap_breakpoint;  // of the maximum weight
  double to2_load;                // likewise
  double short_runway;
  int usual_flaps;  // on a long runway, and when light on a short one
  std::array<FlapFactor, 4> flap_factors;
  bool flap_factors_only_when_heavy = false;
  std::array<int, 3> full_thrust_flaps{};
  bool is_stretched = true;
};
constexpr VariantRules kDash8Rules{.temperature_limit_base = 503500,
                                   .weight_cap = 502500,
                                   .second_flap_breakpoint = 0.975,
                                   .to2_load = 0.8,
                                   .short_runway = 8500,
                                   .usual_flaps = 5,
                                   .flap_factors = {{{15, 1.0022}, {20, 1.0029}}},
                                   .is_stretched = false};
constexpr VariantRules kDash9Rules{.temperature_limit_base = 560500,
                                   .weight_cap = 560500,
                                   .second_flap_breakpoint = 0.98,
                                   .to2_load = 0.78,
                                   .short_runway = 8500,
                                   .usual_flaps = 5,
                                   .flap_factors = {{{15, 1.0022}, {17, 1.0025}, {18, 1.0027}}},
                                   .flap_factors_only_when_heavy = true,
                                   .full_thrust_flaps = {15, 17, 18}};
constexpr VariantRules kDash10Rules{.temperature_limit_base = 560500,
                                    .weight_cap = 560500,
                                    .second_flap_breakpoint = 0.98,
                                    .to2_load = 0.78,
                                    .short_runway = 8700,
                                    .usual_flaps = 10,
                                    .flap_factors = {{{15, 1.0022}, {17, 1.0025}, {18, 1.0027}, {20, 1.0029}}},
                                    .full_thrust_flaps = {10, 15, 17}};

// Whatever is neither Dash8 nor Dash9 gets the Dash10 rules.
const VariantRules& RulesOfVariant() {
  if (AircraftVariant() == Variant::Dash8) return kDash8Rules;
  return AircraftVariant() == Variant::Dash9 ? kDash9Rules : kDash10Rules;
}

// The key columns of the airport analysis. Each has its value in the next column.
enum KeyColumn {
  kTemperatureByWeight = 0,
  kCorrectionByElevation = 2,
  kCorrectionByLength = 4,
  kFlapsByRunway = 6,
  kFlapsByWeight = 8,
  kCorrectionByTailwind = 10,
  kCorrectionByTemperature = 12,
};

// Both ends are included: rows 3 to 16 make 14 rows. A last row one below the first gives an empty
// span, which is how FileRows comes out when no rows are loaded, since it starts at row 1.
std::span<const AirportAnalysisRow> Rows(int first, int last) {
  return std::span(airport_analysis.airport_analysis_table).subspan(first, last - first + 1);
}

std::span<const AirportAnalysisRow> FileRows() { return Rows(1, airport_analysis.airport_analysis_rows); }

// All zero without a table.
AirportAnalysisRow Nearest(KeyColumn column, double key, std::span<const AirportAnalysisRow> rows = FileRows()) {
  if (rows.empty()) return {};
  // Picks the row whose key lies nearest, without interpolating, so results move in steps and a
  // key beyond either end reads the end row.
  return rows[NearestRow(rows, key, [column](const AirportAnalysisRow& row) { return row[column]; })];
}

double Lookup(KeyColumn column, double key, std::span<const AirportAnalysisRow> rows = FileRows()) {
  // Relies on each value standing directly to the right of its key, as the even KeyColumn numbers
  // provide.
  return Nearest(column, key, rows)[column + 1];
}

// A snapshot of one planned takeoff. max_weight is filled in last, from the other fields, and
// IsBelow and IsAbove mean nothing until then.
struct Departure {
  const VariantRules& rules;
  double length;
  double elevation;
  double oat;
  double weight;
  bool wet;
  double tailwind_kt;
  double max_weight = 0;  // dry and in still air

  bool IsBelow(double load) const { return weight < max_weight * load; }
  // A maximum weight of zero makes the load kNoLimit, so such a departure counts as heavy, and
  // IsBelow does not count it as light.
  bool IsAbove(double load) const { return DivideOr(weight, max_weight, kNoLimit) > load; }
};

double MaximumWeight(const Departure& departure) {
  // The table corrections are added to the variant's cap, so they lower the limit where they are
  // negative.
  const double by_runway = departure.rules.weight_cap + Lookup(kCorrectionByLength, departure.length) +
                           Lookup(kCorrectionByElevation, departure.elevation);
  const double excess_heat = departure.oat - kFlatRatedTemperature;
  if (excess_heat <= 0) return std::min(by_runway, kNoLimit);
  // At 40 degrees a Dash8 is 10 above the flat rating: 503500 - 10 * 3500 = 468500 lb. At 30
  // degrees or less, temperature sets no limit.
  const double by_temperature = departure.rules.temperature_limit_base - excess_heat * kWeightLossPerDegree;
  return std::min({by_runway, by_temperature, kHighestTemperatureLimit});
}

Departure PlannedDeparture() {
  const std::vector<RunwayRecord>& runways = airports.perf_takeoff_runways;
  // A designator that is not among the airport's runways gives a length of 0, which the rules
  // below treat as the shortest runway.
  const auto runway = std::ranges::find(runways, efb_takeoff.efb_to_runway, &RunwayRecord::designator);
  Departure departure{.rules = RulesOfVariant(),
                      .length = runway != runways.end() ? runway->length_ft : 0.0,
                      .elevation = airports.perf_takeoff_elevation,
                      .oat = efb_takeoff.efb_to_oat,
                      .weight = efb_takeoff.efb_to_weight,
                      .wet = efb_takeoff.efb_to_condition == "WET",
                      .tailwind_kt = std::max(0.0, -EfbTakeoffWind().headwind)};
  departure.max_weight = MaximumWeight(departure);
  return departure;
}

// Takes the lowest of several table readings, so a further condition can reduce the temperature
// but not raise it. The result may be zero or negative here.
double DryAssumedTemperature(const Departure& departure) {
  constexpr double kAmpleRunway = 8500;
  constexpr double kShortestDerateRunway = 9000;
  constexpr double kAnyRunwayLoad = 0.78;
  constexpr double kMediumRunwayMargin = 1.15;
  const auto temperature_at = [](double weight) { return Lookup(kTemperatureByWeight, weight); };

  const double tabled = temperature_at(departure.weight);
  // A tabled temperature below the outside air is of no use, so kNoLimit takes its place and the
  // second reading decides alone.
  const double by_weight = tabled >= departure.oat ? tabled : kNoLimit;
  // The temperature as a key reads one end of the table: the lightest row, or the heaviest on too hot a day.
  const bool has_room = departure.IsBelow(kLightLoad) && departure.length > kAmpleRunway;
  // The runway correction is counted twice and added to the weight, so a positive correction makes
  // the aircraft look heavier to the table and a negative one lighter.
  const double corrected_weight = departure.weight + 2 * Lookup(kCorrectionByLength, departure.length);
  double temperature = std::min(by_weight, temperature_at(has_room ? by_weight : corrected_weight));

  // From 78% of the maximum weight, a runway below 10000 ft costs temperature. Under 9000 ft
  // nothing above 0 remains; from there on the table is read for 15% more weight, so 400000 lb
  // reads as 460000.
  if (departure.length < kLongRunway && !departure.IsBelow(kAnyRunwayLoad)) {
    const bool is_too_short = departure.length < kShortestDerateRunway;
    temperature = std::min(temperature, is_too_short ? 0 : temperature_at(departure.weight * kMediumRunwayMargin));
  }
  return departure.IsAbove(kNoAssumedTemperatureLoad) ? std::min(temperature, 0.0) : temperature;
}

double CorrectedForElevation(double temperature, double elevation) {
  constexpr Breakpoint kLossUpToElevation[] = {{3000, 0}, {4000, 18}, {5000, 14}, {5500, 18}};
  // The first step that reaches the elevation applies, so the steps must stay in ascending order.
  // At 3500 ft a temperature of 45 becomes 45 - 18 = 27; above 5500 ft the result is 0.
  for (const auto [highest, loss] : kLossUpToElevation) {
    if (elevation <= highest) return temperature - loss;
  }
  return 0;
}

double AssumedTemperature(const Departure& departure) {
  const double dry = DryAssumedTemperature(departure);
  const double on_runway = departure.wet ? dry - kWetTemperatureLoss : dry;
  // Any tailwind at all rules out an assumed temperature.
  const double in_wind = departure.tailwind_kt > 0 ? 0 : std::max(0.0, on_runway);
  // The stretched variants start again from the dry figure for elevation, so the wet and elevation
  // losses are not added up; the lower result holds. Dry 45 on a wet runway at 3500 ft gives the
  // lower of 42 and 27.
  return departure.rules.is_stretched ? std::min(in_wind, CorrectedForElevation(dry, departure.elevation)) : in_wind;
}

// The weights at which more flap is called for follow the day's maximum weight.
void SetFlapBreakpoints(const Departure& departure) {
  int row = 2;
  for (const double load : {kHeavyLoad, departure.rules.second_flap_breakpoint, 0.99, 0.994}) {
    airport_analysis.airport_analysis_table[row++][kFlapsByWeight] = departure.max_weight * load;
  }
}

int OptimumFlaps(const Departure& departure) {
  const VariantRules& rules = departure.rules;
  // Above 97% of the maximum weight the runway length decides first: a Dash10 takes flaps 10 on
  // 11000 ft and 5 on 12000 ft. At 10000 ft or less the breakpoints written by SetFlapBreakpoints
  // decide.
  if (departure.IsAbove(kHeavyLoad)) {
    if (departure.length >= kVeryLongRunway) return 5;
    return departure.length > kLongRunway ? rules.usual_flaps : Round(Lookup(kFlapsByWeight, departure.weight));
  }
  if (departure.length < rules.short_runway && departure.IsBelow(kLightLoad)) return rules.usual_flaps;
  // Two steps: the row nearest in length supplies a runway key, and that key then finds the flaps
  // among the fixed rows 3 to 16, whatever the number of rows loaded.
  const double runway_key = Nearest(kCorrectionByLength, departure.length)[kFlapsByRunway];
  return Round(Lookup(kFlapsByRunway, runway_key, Rows(3, 16)));
}

// The stretched variants give up no more weight than they must, but a wet runway never allows more than a dry one.
double WetWeightLimit(const Departure& departure) {
  const double reduced = departure.max_weight - kWetWeightLoss;
  // With a dry maximum of 500000 lb the stretched limit lies between 491500 and 500000: a weight
  // of 495000 is its own limit, while 480000 gives 491500. The other variant gets the full
  // reduction.
  return departure.rules.is_stretched ? std::clamp(departure.weight, reduced, departure.max_weight) : reduced;
}

double FlapCredit(const Departure& departure, int flaps) {
  // The test for 0 must come before the search, since unused table places hold flaps 0 with a
  // factor of 0 and would bring the whole limit down to nothing.
  if (flaps == 0 || (departure.rules.flap_factors_only_when_heavy && !departure.IsAbove(kHeavyLoad))) return 1;
  const auto factor = std::ranges::find(departure.rules.flap_factors, flaps, &FlapFactor::flaps);
  return factor != departure.rules.flap_factors.end() ? factor->on_weight_limit : 1;
}

// Adds the wind and temperature corrections before the flap factor, so the factor scales them too.
double MaximumTakeoffWeight(const Departure& departure, int flaps) {
  double limit = departure.wet ? WetWeightLimit(departure) : departure.max_weight;
  limit += Lookup(kCorrectionByTailwind, departure.tailwind_kt);
  if (departure.elevation >= kHighAirportElevation) limit += Lookup(kCorrectionByTemperature, departure.oat);
  limit *= FlapCredit(departure, flaps);
  // Rounds to the nearest 100 lb: 487649 becomes 487600 and 487650 becomes 487700. A limit above
  // the variant's cap is replaced by the cap.
  return limit > departure.rules.weight_cap ? departure.rules.weight_cap : Truncate(limit / 100 + 0.5) * 100.0;
}

TakeoffDerate OptimumDerate(const Departure& departure, int flaps) {
  // Without the test for 0, flaps of 0 would match the zeros of a variant that names no such
  // flaps.
  const bool flaps_need_full_thrust = flaps != 0 && std::ranges::count(departure.rules.full_thrust_flaps, flaps) > 0;
  if (flaps_need_full_thrust || departure.tailwind_kt > kFullThrustTailwindKt) return TakeoffDerate::None;
  const bool has_tailwind = departure.tailwind_kt > 0;
  // A tailwind of up to 6 kt costs one step of derate. When the flaps allow it, a Dash8 at 75% of
  // its maximum gets TO2 in still air, TO1 with 4 kt of tailwind and full thrust with 7.
  if (departure.IsBelow(departure.rules.to2_load)) return has_tailwind ? TakeoffDerate::To1 : TakeoffDerate::To2;
  return departure.IsBelow(kTo1Load) && !has_tailwind ? TakeoffDerate::To1 : TakeoffDerate::None;
}

TakeoffDerate ChosenDerate(TakeoffDerate optimum) {
  const std::string& rating = efb_takeoff.efb_to_thrust_rating;
  if (rating == "OPTIMUM") return optimum;
  if (rating == "10") return TakeoffDerate::To1;
  // Any rating other than the three named texts means full thrust.
  return rating == "20" ? TakeoffDerate::To2 : TakeoffDerate::None;
}

void ComputeSpeeds(const Departure& departure, TakeoffDerate derate) {
  EfbTakeoff& takeoff = efb_takeoff;
  // Uses the flaps set on the page, which may differ from the optimum; a text that yields 0 is
  // worked out as flaps 5.
  const int flaps = LeadingInt(takeoff.efb_to_flaps);
  const TakeoffConditions conditions{.weight_kg = departure.weight * kKilogramsPerPound,
                                     .flaps = flaps != 0 ? flaps : 5,
                                     .derate = derate,
                                     .wet = departure.wet,
                                     .wind_direction = takeoff.efb_to_wind_dir,
                                     .wind_speed = takeoff.efb_to_wind_speed,
                                     .runway_heading = takeoff.efb_to_runway_course};
  takeoff.efb_to_v1 = Truncate(TakeoffV1(conditions));
  takeoff.efb_to_vr = Truncate(TakeoffVr(conditions));
  takeoff.efb_to_v2 = Truncate(TakeoffV2(conditions));
}

}  // namespace

RunwayWind EfbTakeoffWind() {
  return WindOnRunway(efb_takeoff.efb_to_wind_dir, efb_takeoff.efb_to_wind_speed, efb_takeoff.efb_to_runway_course);
}

// Temperature and wind are not tested, so a value of zero passes as entered.
bool HasAllTakeoffInputs() {
  const EfbTakeoff& takeoff = efb_takeoff;
  return !takeoff.efb_to_airport.empty() && !takeoff.efb_to_runway.empty() && !takeoff.efb_to_condition.empty() &&
         !takeoff.efb_to_thrust_rating.empty() && !takeoff.efb_to_flaps.empty() && takeoff.efb_to_qnh > 0 &&
         takeoff.efb_to_weight > 0;
}

void ComputeTakeoffPerformance() {
  // Indexed by the TakeoffDerate value, so the names must follow the order of that enum.
  constexpr const char* kRatingNames[] = {"TO", "TO1", "TO2"};
  const Departure departure = PlannedDeparture();
  SetFlapBreakpoints(departure);
  const int flaps = OptimumFlaps(departure);
  // The rating that the speeds are worked out for, and that TAKEOFF REF takes on ACCEPT: the optimum one only when the
  // crew asked for it.
  const TakeoffDerate derate = ChosenDerate(OptimumDerate(departure, flaps));

  EfbTakeoff& takeoff = efb_takeoff;
  takeoff.efb_to_sel_temp = AssumedTemperature(departure);
  takeoff.efb_to_mtogw = MaximumTakeoffWeight(departure, flaps);
  takeoff.efb_to_result_thrust = kRatingNames[static_cast<int>(derate)];
  takeoff.efb_to_result_flaps = std::to_string(flaps);
  // Must come before ComputeSpeeds, which reads the number from this field and would otherwise
  // find the word OPTIMUM.
  if (takeoff.efb_to_flaps == "OPTIMUM") takeoff.efb_to_flaps = takeoff.efb_to_result_flaps;
  ComputeSpeeds(departure, derate);
  takeoff.efb_to_calculated = true;
  efb.efb_keyboard_shown = false;

  // For an immediate return, at full landing flaps. A VREF that the landing page has worked out for its own flaps
  // stands.
  constexpr int kReturnFlaps = 30;
  if (!efb_landing.efb_ldg_calculated) {
    // Heavier aircraft get the VREF of 380000 lb, so a present weight of 450000 is looked up as
    // 380000.
    efb_landing.efb_ldg_vref = LookupVref(kReturnFlaps, std::min(flight.gross_weight, kHeaviestVrefWeight));
  }
}

}  // namespace k40::deck
