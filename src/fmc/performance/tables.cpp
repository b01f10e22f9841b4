/*
 * Keeps the row of flap manoeuvring speeds that suits the present weight, and gives the zero-fuel
 * weight its first value. The selection stores a row index, and FlapSpeeds reads the table through
 * it, so the speeds change only when a selection has run.
 */
#include "fmc/performance/tables.h"

#include <cmath>

#include "cdu/performance_state.h"
#include "common/config.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "fmc/fuel.h"
#include "fmc/performance/airport_analysis.h"
#include "fmc/performance/lookup.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr FlapSpeedRow kFlapSpeedTable[] = {
    {500000, 245, 226, 205, 178, 173, 169, 165}, {480000, 242, 222, 202, 177, 172, 165, 162},
    {460000, 238, 218, 198, 176, 171, 161, 158}, {440000, 235, 214, 195, 175, 169, 158, 155},
    {420000, 231, 209, 191, 171, 166, 154, 151}, {400000, 227, 204, 185, 167, 162, 150, 147},
    {380000, 223, 199, 183, 163, 158, 146, 143}, {360000, 221, 196, 181, 161, 156, 144, 140},
    {340000, 217, 192, 177, 157, 152, 139, 136}, {320000, 213, 188, 173, 153, 148, 135, 132},
    {300000, 209, 184, 169, 149, 144, 131, 128}, {280000, 205, 180, 165, 145, 140, 126, 124},
    {260000, 201, 176, 161, 141, 136, 124, 120}, {240000, 200, 175, 160, 140, 135, 124, 119},
};
constexpr double kReselectAfterLb = 1000;

int flap_speed_row = Count(kFlapSpeedTable) - 1;
// Far from a real weight, so that the first selection does not return early.
double flap_speed_row_weight = 999999;
[[maybe_unused]] const bool kept = start_values.Keep(flap_speed_row, flap_speed_row_weight);

}  // namespace

void InitPerformanceTables() {
  // A zero-fuel weight that the crew entered, or one that the configuration has calculated, is not
  // overwritten.
  if (perf_init.entered_zfw == 0 && !config.CduAutoCalcZfw) {
    flight.zero_fuel_weight = ReadExpression("(A:EMPTY WEIGHT,pounds)") + ReadPayloadWeight();
  }
  LoadAirportAnalysis();
}

const FlapSpeedRow& FlapSpeeds() { return kFlapSpeedTable[flap_speed_row]; }

void SelectPerformanceRowByWeight() {
  const double weight = PresentGrossWeight();
  // Measured from the weight at the last selection, not from the row's own weight. Chosen at
  // 410500 lb, the 420000 lb row is still in use at 409600 lb; at 409500 lb the 400000 lb row
  // replaces it.
  if (std::abs(flap_speed_row_weight - weight) < kReselectAfterLb) return;
  flap_speed_row = NearestRow(kFlapSpeedTable, weight, &FlapSpeedRow::gross_weight);
  flap_speed_row_weight = weight;
}

}  // namespace k40::deck
