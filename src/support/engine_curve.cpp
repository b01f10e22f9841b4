/*
 * Turns an engine's lever position into the N1 it commands, by two table lookups with a thrust
 * demand between them. The lever's fraction and the inverse pressure ratio give the demand,
 * blended by Mach number from a table at rest and one at speed; the demand and the Mach number
 * then give N1. Each rating selects one set of three tables, and a demand has meaning only with
 * the N1 table of its own set, because the two families scale it differently. The tables are
 * constants and the functions here keep no state.
 */
#include "support/engine_curve.h"

#include <algorithm>
#include <cmath>

#include "support/interpolation.h"

namespace k40 {
namespace {

// A lever table gives a thrust demand. Its rows are the lever's fraction, its columns the inverse pressure ratio, and
// its corner the Mach number for which it holds.
using LeverTable = std::array<NarrowRow, 22>;

// clang-format off
constexpr LeverTable kFirstAtRest = {{
    {0, 1, 2.17, 4.2, 7, 999},
    {0, 67.8, 78.5, 84.0, 84.0, 999},
    {0.1, 74.4, 83.5, 88.2, 88.2, 999},
    {0.15, 77.5, 85.9, 90.2, 90.2, 999},
    {0.2, 80.5, 88.2, 92.1, 92.1, 999},
    {0.25, 83.4, 90.3, 93.9, 93.9, 999},
    {0.3, 86.2, 92.4, 95.6, 95.6, 999},
    {0.35, 88.8, 94.4, 97.3, 97.3, 999},
    {0.4, 91.3, 96.3, 98.9, 98.9, 999},
    {0.45, 93.7, 98.2, 100.4, 100.4, 999},
    {0.5, 96.0, 99.9, 101.9, 101.9, 999},
    {0.55, 98.1, 101.5, 103.2, 103.2, 999},
    {0.6, 100.2, 103.0, 104.5, 104.5, 999},
    {0.65, 102.1, 104.5, 105.7, 105.7, 999},
    {0.7, 103.9, 105.8, 106.8, 106.8, 999},
    {0.75, 105.5, 107.1, 107.9, 107.9, 999},
    {0.8, 107.1, 108.3, 108.9, 108.9, 999},
    {0.85, 108.5, 109.3, 109.8, 109.8, 999},
    {0.9, 109.8, 110.3, 110.6, 110.6, 999},
    {0.95, 110.9, 111.2, 111.3, 111.3, 999},
    {1, 112.0, 112.0, 112.0, 112.0, 999},
    {2, 113.0, 113.0, 113.0, 113.0, 1000},
}};

// From ratio 4.2 up these cells equal those at rest, so without the uprating the Mach number moves
// the demand only at lower ratios: at ratio 1 and lever 0 it climbs from 67.8 to 74.5.
constexpr LeverTable kFirstAtSpeed = {{
    {0.85, 1, 2.17, 4.2, 7, 999},
    {0, 74.5, 83.0, 84.0, 84.0, 999},
    {0.1, 80.1, 87.3, 88.2, 88.2, 999},
    {0.15, 82.8, 89.4, 90.2, 90.2, 999},
    {0.2, 85.3, 91.4, 92.1, 92.1, 999},
    {0.25, 87.8, 93.3, 93.9, 93.9, 999},
    {0.3, 90.1, 95.1, 95.6, 95.6, 999},
    {0.35, 92.3, 96.8, 97.3, 97.3, 999},
    {0.4, 94.5, 98.4, 98.9, 98.9, 999},
    {0.45, 96.5, 100.0, 100.4, 100.4, 999},
    {0.5, 98.4, 101.5, 101.9, 101.9, 999},
    {0.55, 100.2, 102.9, 103.2, 103.2, 999},
    {0.6, 102.0, 104.2, 104.5, 104.5, 999},
    {0.65, 103.6, 105.5, 105.7, 105.7, 999},
    {0.7, 105.1, 106.7, 106.8, 106.8, 999},
    {0.75, 106.5, 107.8, 107.9, 107.9, 999},
    {0.8, 107.8, 108.8, 108.9, 108.9, 999},
    {0.85, 109.0, 109.7, 109.8, 109.8, 999},
    {0.9, 110.1, 110.5, 110.6, 110.6, 999},
    {0.95, 111.1, 111.3, 111.3, 111.3, 999},
    {1, 112.0, 112.0, 112.0, 112.0, 999},
    {2, 113.0, 113.0, 113.0, 113.0, 1000},
}};

// Lever 1 asks for 101.0 here against 112.0 in the first family, which suits this family's N1
// rows: they end at 101.5, or at 106 when uprated.
constexpr LeverTable kSecondAtRest = {{
    {0, 1, 2.17, 4.2, 7, 999},
    {0, 52.9, 66.5, 72.0, 72.0, 999},
    {0.1, 61.0, 72.3, 76.9, 76.9, 999},
    {0.15, 64.7, 75.0, 79.1, 79.1, 999},
    {0.2, 68.3, 77.6, 81.3, 81.3, 999},
    {0.25, 71.7, 80.0, 83.3, 83.3, 999},
    {0.3, 74.9, 82.3, 85.3, 85.3, 999},
    {0.35, 78.0, 84.5, 87.1, 87.1, 999},
    {0.4, 80.8, 86.5, 88.8, 88.8, 999},
    {0.45, 83.5, 88.5, 90.5, 90.5, 999},
    {0.5, 86.0, 90.2, 92.0, 92.0, 999},
    {0.55, 88.3, 91.9, 93.4, 93.4, 999},
    {0.6, 90.4, 93.4, 94.6, 94.6, 999},
    {0.65, 92.4, 94.8, 95.8, 95.8, 999},
    {0.7, 94.2, 96.1, 96.9, 96.9, 999},
    {0.75, 95.8, 97.2, 97.8, 97.8, 999},
    {0.8, 97.2, 98.3, 98.7, 98.7, 999},
    {0.85, 98.4, 99.1, 99.4, 99.4, 999},
    {0.9, 99.4, 99.9, 100.1, 100.1, 999},
    {0.95, 100.3, 100.5, 100.6, 100.6, 999},
    {1, 101.0, 101.0, 101.0, 101.0, 999},
    {2, 113.0, 113.0, 113.0, 113.0, 1000},
}};

constexpr LeverTable kSecondAtSpeed = {{
    {0.85, 1, 2.17, 4.2, 7, 999},
    {0, 68.0, 70.0, 72.0, 72.0, 999},
    {0.1, 73.5, 75.2, 76.9, 76.9, 999},
    {0.15, 76.1, 77.6, 79.1, 79.1, 999},
    {0.2, 78.6, 79.9, 81.3, 81.3, 999},
    {0.25, 80.9, 82.1, 83.3, 83.3, 999},
    {0.3, 83.1, 84.2, 85.3, 85.3, 999},
    {0.35, 85.2, 86.2, 87.1, 87.1, 999},
    {0.4, 87.2, 88.0, 88.8, 88.8, 999},
    {0.45, 89.0, 89.7, 90.5, 90.5, 999},
    {0.5, 90.7, 91.3, 92.0, 92.0, 999},
    {0.55, 92.3, 92.8, 93.4, 93.4, 999},
    {0.6, 93.8, 94.2, 94.6, 94.6, 999},
    {0.65, 95.1, 95.5, 95.8, 95.8, 999},
    {0.7, 96.3, 96.6, 96.9, 96.9, 999},
    {0.75, 97.4, 97.6, 97.8, 97.8, 999},
    {0.8, 98.4, 98.5, 98.7, 98.7, 999},
    {0.85, 99.2, 99.3, 99.4, 99.4, 999},
    {0.9, 99.9, 100.0, 100.1, 100.1, 999},
    {0.95, 100.5, 100.6, 100.6, 100.6, 999},
    {1, 101.0, 101.0, 101.0, 101.0, 999},
    {2, 113.0, 113.0, 113.0, 113.0, 1000},
}};

// An N1 table's rows are the thrust demand, and its columns the Mach number.
constexpr NarrowRow kFirstN1[] = {
    {0, 0, 0.48, 0.65, 0.79, 0.851},
    {0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {50, 10.0, 19.0, 17.0, 18.0, 19.0},
    {68, 21.5, 26.0, 27.0, 28.0, 29.0},
    {75, 31.0, 35.0, 36.0, 37.0, 38.0},
    {81, 41.5, 45.0, 46.0, 47.0, 48.0},
    {90, 58.5, 61.5, 62.3, 63.2, 64.0},
    {100, 79.0, 80.8, 81.4, 82.2, 82.8},
    {113, 106.2, 106.6, 106.9, 107.6, 108.0},
};

// Equal to kFirstN1 up to a demand of 81, then higher in every Mach column by 0.7 at 90, 1.6 at
// 100 and 3 at 113.
constexpr NarrowRow kFirstUpratedN1[] = {
    {0, 0, 0.48, 0.65, 0.79, 0.851},
    {0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {50, 10.0, 19.0, 17.0, 18.0, 19.0},
    {68, 21.5, 26.0, 27.0, 28.0, 29.0},
    {75, 31.0, 35.0, 36.0, 37.0, 38.0},
    {81, 41.5, 45.0, 46.0, 47.0, 48.0},
    {81, 41.5, 45.0, 46.0, 47.0, 48.0},
    {90, 59.2, 62.2, 63.0, 63.9, 64.7},
    {100, 80.6, 82.4, 83.0, 83.8, 84.4},
    {113, 109.2, 109.6, 109.9, 110.6, 111.0},
};

// The middle Mach columns differ from the first family's (0.38 and 0.52, not 0.48 and 0.65), so
// cells cannot be carried over by position.
constexpr NarrowRow kSecondN1[] = {
    {0, 0, 0.38, 0.52, 0.79, 0.851},
    {0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {50, 17.0, 21.0, 27.0, 30.0, 29.0},
    {60, 26.5, 30.0, 34.0, 36.5, 36.5},
    {70, 38.0, 42.0, 44.5, 46.5, 47.0},
    {80, 52.5, 57.0, 58.5, 60.0, 61.0},
    {90, 70.0, 75.0, 76.0, 77.0, 78.0},
    {101.5, 97.0, 98.0, 98.4, 98.6, 98.8},
};

// Higher than kSecondN1 by 1.5 at a demand of 90 and 3.5 at 101.5, with one more row for demands
// beyond that.
constexpr NarrowRow kSecondUpratedN1[] = {
    {0, 0, 0.38, 0.52, 0.79, 0.851},
    {0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {50, 17.0, 21.0, 27.0, 30.0, 29.0},
    {60, 26.5, 30.0, 34.0, 36.5, 36.5},
    {70, 38.0, 42.0, 44.5, 46.5, 47.0},
    {80, 52.5, 57.0, 58.5, 60.0, 61.0},
    {90, 71.5, 76.5, 77.5, 78.5, 79.5},
    {101.5, 100.5, 101.5, 101.9, 102.1, 102.3},
    {106, 106.0, 106.5, 106.8, 107.0, 107.2},
};
// clang-format on

// The uprated engines' lever tables differ from the others in a few cells.
enum Column { kSeaLevel = 1, kAt20000Ft, kAt35000Ft, kAt45000Ft };

// Both ranges include their ends. The columns are indices into a row, where cell 0 holds the
// lever's fraction, so each lever table must keep the same column order.
struct Adjustment {
  double from_lever;
  double to_lever;
  Column from_column;
  Column to_column;
  // Added to the cell, not put in its place.
  double demand;
};

// Works on its own copy, so the base table stays as it is. Changes that overlap add up. The lever
// bounds are compared without tolerance, so they must be given just as the rows have them.
constexpr LeverTable Adjusted(LeverTable table, std::initializer_list<Adjustment> adjustments) {
  for (const Adjustment& change : adjustments) {
    // The first row holds the pressure ratios and must not be shifted.
    for (NarrowRow& row : std::span(table).subspan(1)) {
      if (row[0] < change.from_lever || row[0] > change.to_lever) continue;
      for (int column = change.from_column; column <= change.to_column; ++column) row[column] += change.demand;
    }
  }
  return table;
}

// The lever tables are held by value, but `n1` only views its array, which must outlive this; a
// span also lets the N1 tables differ in their number of rows.
struct EngineTables {
  LeverTable at_rest;
  LeverTable at_speed;
  std::span<const NarrowRow> n1;
};

constexpr EngineTables kFirst = {kFirstAtRest, kFirstAtSpeed, kFirstN1};
constexpr EngineTables kSecond = {kSecondAtRest, kSecondAtSpeed, kSecondN1};
constexpr EngineTables kFirstUprated = {
    Adjusted(kFirstAtRest, {{0, 0, kAt35000Ft, kAt45000Ft, -3}}),
    Adjusted(kFirstAtSpeed, {{0.15, 0.9, kAt35000Ft, kAt45000Ft, -0.5}, {0.25, 0.75, kAt35000Ft, kAt45000Ft, -0.5}}),
    kFirstUpratedN1,
};
// The change of -11 brings the lever 2 row at rest from 113.0 down to 102.0; at speed that row
// stays at 113.0.
constexpr EngineTables kSecondUprated = {
    Adjusted(kSecondAtRest, {{0.65, 0.95, kSeaLevel, kAt45000Ft, 0.2}, {2, 2, kSeaLevel, kAt45000Ft, -11}}),
    Adjusted(kSecondAtSpeed, {{0.1, 0.1, kSeaLevel, kSeaLevel, 1.7}, {0.3, 0.3, kAt35000Ft, kAt35000Ft, -0.3}}),
    kSecondUpratedN1,
};

const EngineTables& TablesOf(EngineRating rating) {
  if (rating.second_family) return rating.uprated ? kSecondUprated : kSecond;
  return rating.uprated ? kFirstUprated : kFirst;
}

}  // namespace

double ThrustDemand(EngineRating rating, double lever, double inv_delta, double mach) {
  const EngineTables& tables = TablesOf(rating);
  // At ratio 1 and lever 0.5 the first family gives 96.0 at rest and 98.4 at kEngineCurveMach, so
  // 97.2 at half that Mach number. Beyond it the cap holds the result at the table at speed; there
  // is no such cap below zero.
  return std::lerp(Interpolate2DNarrow(tables.at_rest, inv_delta, lever),
                   Interpolate2DNarrow(tables.at_speed, inv_delta, lever),
                   std::min(mach, kEngineCurveMach) / kEngineCurveMach);
}

// Takes the same Mach cap as ThrustDemand, so both lookups stop changing at the same speed.
double N1ForDemand(EngineRating rating, double demand, double mach) {
  return Interpolate2DNarrow(TablesOf(rating).n1, std::min(mach, kEngineCurveMach), demand);
}

// The same rating and Mach number must go to both steps. For the first family at lever 1, ratio 1
// and rest, the demand is 112.0, which lies between the N1 rows for 100 and 113 and gives about
// 104.1.
double CommandedN1(EngineRating rating, double lever, double inv_delta, double mach) {
  return N1ForDemand(rating, ThrustDemand(rating, lever, inv_delta, mach), mach);
}

}  // namespace k40
