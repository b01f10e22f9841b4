/*
 * Looks up climb, cruise and descent speeds by interpolating tables over cost index, gross weight
 * and altitude. ApplyEconSpeeds fills a speed schedule from the cost index alone, while the
 * weight-based functions read the present gross weight and leave the schedule untouched. Crew
 * entries recorded in vnav_entries decide which schedule fields may be overwritten and whether
 * long-range cruise replaces the cost index.
 */
#include "fmc/performance/econ_speeds.h"

#include <algorithm>
#include <cmath>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/flight_data.h"
#include "fmc/performance/econ_tables.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr int kEconRows = Count(kEconSpeedTable);
constexpr double kHighestDescentCostIndex = 119;
constexpr double kHighestDescentWeightLb = 499999;
constexpr double kMachWithoutCruiseAltFt = 30000;

// One column of the economy table, given as a function of the row's index, at any cost index.
double AtCostIndex(int cost_index, auto column) {
  std::array<Breakpoint, kEconRows> curve;
  for (int row = 0; row < kEconRows; ++row) {
    curve[row] = {static_cast<double>(kEconSpeedTable[row].cost_index), column(row)};
  }
  return Interpolate(curve, cost_index);
}

double UnlimitedCruiseMach(double cost_index, double altitude_ft) {
  const auto mach_in = [&](const auto& table) {
    return InterpolateTable(table, kMachAltitudes, flight.gross_weight, altitude_ft);
  };
  // Long-range cruise comes first and disregards the cost index, even a negative one.
  if (vnav_entries.lrc_selected) return mach_in(kLrcMachTable);
  // Without a cost index the Mach follows from the cruise IAS, at 30,000 ft while no usable cruise
  // altitude is set.
  if (cost_index < 0) {
    const bool has_cruise_alt = perf.cruise_alt >= kLowestCruiseAltFt;
    return MachFromIas(speeds.cruise_ias, has_cruise_alt ? perf.cruise_alt : kMachWithoutCruiseAltFt);
  }
  // Linear between the three tables: a cost index of 75 gives the mean of the Machs for 0 and 150.
  const Breakpoint by_cost_index[] = {
      {0, mach_in(kEconMachTableCi0)}, {150, mach_in(kEconMachTableCi150)}, {3000, mach_in(kEconMachTableHigh)}};
  return Interpolate(by_cost_index, cost_index);
}

}  // namespace

void ApplyEconSpeeds(SpeedSchedule& schedule, int cost_index) {
  // An index beyond the table's last row is ignored as well, and the schedule stays unchanged.
  if (cost_index < 0 || cost_index > kEconSpeedTable[kEconRows - 1].cost_index) return;
  // Takes a pointer to a SpeedSchedule member, so one lookup serves all six speeds.
  const auto econ = [cost_index](auto speed) {
    return AtCostIndex(cost_index, [speed](int row) -> double { return kEconSpeedTable[row].speeds.*speed; });
  };
  // IAS values lose their fraction, Mach values keep it.
  if (!vnav_entries.climb_ias_entered) schedule.climb_ias = Truncate(econ(&SpeedSchedule::climb_ias));
  if (!vnav_entries.climb_mach_entered) schedule.climb_mach = econ(&SpeedSchedule::climb_mach);
  if (!vnav_entries.cruise_ias_entered) schedule.cruise_ias = Truncate(econ(&SpeedSchedule::cruise_ias));
  if (!vnav_entries.cruise_mach_entered) schedule.cruise_mach = econ(&SpeedSchedule::cruise_mach);
  if (!vnav_entries.descent_ias_entered) schedule.descent_ias = Truncate(econ(&SpeedSchedule::descent_ias));
  if (!vnav_entries.descent_mach_entered) schedule.descent_mach = econ(&SpeedSchedule::descent_mach);
}

// Each row of the economy table burns 0.71 % more than the one before it.
double CostIndexFactor() {
  if (perf.cost_index == kNoCostIndex) return 0;
  // The first row gives 0.0071 - 0.03 = -0.0229, so the lowest cost indexes reduce the burn.
  // Indexes between rows are interpolated.
  return AtCostIndex(perf.cost_index, [](int row) { return (row + 1) * 0.0071 - 0.03; });
}

double ClimbSpeedByWeight(double cost_index) {
  return std::round(InterpolateTable(kClimbSpeedTable, kClimbCostIndexes, flight.gross_weight, cost_index));
}

double DescentSpeedByWeight(double cost_index) {
  // Weight and cost index are held to the stated highest values before the lookup; the climb
  // lookup passes them as they are.
  return std::round(InterpolateTable(kDescentSpeedTable, kDescentCostIndexes,
                                     std::min(flight.gross_weight, kHighestDescentWeightLb),
                                     std::min(cost_index, kHighestDescentCostIndex)));
}

double EconMachByWeightAltitude(double cost_index, double altitude_ft) {
  constexpr double kSlowestMach = 0.363;
  constexpr double kFastestMach = 0.89;
  // The limits apply to each source of the Mach: the cost index, long-range cruise and the
  // converted IAS.
  return std::clamp(UnlimitedCruiseMach(cost_index, altitude_ft), kSlowestMach, kFastestMach);
}

}  // namespace k40::deck
