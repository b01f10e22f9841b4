/*
 * Looks up landing reference speeds by gross weight and stores the three proposals in perf. The
 * nearest table row is read as it stands, without interpolation.
 */
#include "fmc/performance/vref.h"

#include <algorithm>

#include "fmc/performance/lookup.h"
#include "fmc/state.h"

namespace k40::deck {
namespace {

struct VrefRow {
  double gross_weight;
  double flaps20;
  double flaps25;
  double flaps30;
};
constexpr VrefRow kVrefTable[] = {
    {240000, 121, 119, 119}, {260000, 125, 122, 120}, {280000, 129, 126, 124}, {290000, 134, 131, 128},
    {320000, 137, 135, 132}, {340000, 141, 139, 136}, {360000, 144, 144, 140}, {380000, 146, 146, 143},
    {400000, 150, 150, 147}, {420000, 154, 154, 151}, {440000, 158, 158, 155}, {450000, 161, 161, 158},
    {480000, 165, 165, 162}, {500000, 169, 169, 165},
};

// APPROACH REF proposes the flaps 30 speed of no greater weight than this.
constexpr double kFlaps30LandingWeightLb = 380000;

}  // namespace

void ComputeVref() {
  perf.vref_flaps20 = LookupVref(20, flight.gross_weight);
  perf.vref_flaps25 = LookupVref(25, flight.gross_weight);
  // The weight limit is applied here and not in LookupVref: at 420000 lb the proposal is 143 kt,
  // from the 380000 lb row, while a direct lookup for flaps 30 gives 151.
  perf.vref_flaps30 = LookupVref(30, std::min(flight.gross_weight, kFlaps30LandingWeightLb));
}

double LookupVref(int flaps, double weight_lb) {
  // Halfway between two rows the lighter one wins, being first: 390000 lb reads the 380000 lb row.
  const VrefRow& row = kVrefTable[NearestRow(kVrefTable, weight_lb, &VrefRow::gross_weight)];
  switch (flaps) {
    case 20: return row.flaps20;
    case 25: return row.flaps25;
    case 30: return row.flaps30;
    default: return 0;
  }
}

}  // namespace k40::deck
