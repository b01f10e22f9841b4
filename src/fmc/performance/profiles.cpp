/*
 * Reads speed, vertical rate and fuel flow from three constant tables, one for each phase of
 * flight. Altitude picks the row, and in climb and cruise the weight picks a column as well; the
 * nearest entry wins, however far outside the table the value lies. Rows are reported from 1,
 * which leaves row 0 to mean no entry.
 */
#include "fmc/performance/profiles.h"

#include "fmc/performance/lookup.h"

namespace k40::deck {
namespace {

// climb_rate runs parallel to kClimbWeights: an index found there is used here, so both must keep
// the same length and order.
struct ClimbProfileRecord {
  double band_altitude;
  double true_airspeed;
  double fuel_flow;
  double climb_rate[4];  // at kClimbWeights
};
constexpr double kClimbWeights[] = {300000, 400000, 450000, 500000};
constexpr ClimbProfileRecord kClimbProfileTable[] = {
    {5000, 265, 32500, {4200, 4100, 3000, 3400}},  {10000, 285, 28300, {3200, 2500, 2000, 1800}},
    {15000, 340, 25200, {3200, 2100, 2000, 1900}}, {20000, 370, 22000, {3000, 1800, 1500, 1400}},
    {25000, 400, 19300, {2100, 1400, 1100, 900}},  {30000, 430, 16600, {2100, 1500, 900, 800}},
    {35000, 460, 14800, {900, 700, 650, 600}},
};

struct CruiseProfileRecord {
  double altitude;
  double true_airspeed;
  double fuel_flow[4];  // at kCruiseWeights
};
constexpr double kCruiseWeights[] = {350000, 400000, 450000, 500000};
constexpr CruiseProfileRecord kCruiseProfileTable[] = {
    {30000, 434, {10900, 11200, 11500, 11800}},
    {35000, 435, {10200, 10400, 10800, 11300}},
    {40000, 405, {9100, 9200, 9400, 9600}},
};

struct DescentProfileRecord {
  double fuel_flow;
  double descent_rate;
  double altitude;
  double true_airspeed;
};
constexpr DescentProfileRecord kDescentProfileTable[] = {
    {3800, 1832, 30000, 429}, {4000, 1820, 25000, 428}, {4000, 1680, 20000, 418}, {4200, 1781, 15000, 375},
    {4500, 1621, 10000, 297}, {5800, 1270, 7000, 211},  {8000, 1270, 5000, 211},
};

}  // namespace

// Ties go to the earlier entry: 12500 ft and 350000 lb read the 10000 ft band at 300000 lb, which
// gives 285 kt, 3200 ft/min, 28300 lb/h and row 2.
ProfilePoint ClimbProfileLookup(double weight_lb, double altitude_ft) {
  const int index = NearestRow(kClimbProfileTable, altitude_ft, &ClimbProfileRecord::band_altitude);
  const ClimbProfileRecord& band = kClimbProfileTable[index];
  const int point = NearestRow(kClimbWeights, weight_lb, std::identity());
  return {band.true_airspeed, band.climb_rate[point], band.fuel_flow, index + 1};
}

ProfilePoint CruiseProfileLookup(double weight_lb, double altitude_ft) {
  const int index = NearestRow(kCruiseProfileTable, altitude_ft, &CruiseProfileRecord::altitude);
  const CruiseProfileRecord& level = kCruiseProfileTable[index];
  const int point = NearestRow(kCruiseWeights, weight_lb, std::identity());
  // The rate is 0 because the cruise is level.
  return {level.true_airspeed, 0, level.fuel_flow[point], index + 1};
}

ProfilePoint DescentProfileLookup(double altitude_ft) {
  // NearestRow counts from 0 and DescentProfileRow from 1, hence the added one: 9000 ft is nearest
  // to 10000 ft, index 4, so row 5.
  return DescentProfileRow(NearestRow(kDescentProfileTable, altitude_ft, &DescentProfileRecord::altitude) + 1);
}

ProfilePoint DescentProfileRow(int row) {
  if (!HasIndex(kDescentProfileTable, row - 1)) return {};
  const DescentProfileRecord& record = kDescentProfileTable[row - 1];
  return {record.true_airspeed, record.descent_rate, record.fuel_flow, row};
}

}  // namespace k40::deck
