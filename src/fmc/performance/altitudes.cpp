#include "fmc/performance/altitudes.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double MaxAltitude() {
  // PENDING
  return {};
}

double OptimumAltitude(double weight_lb) {
  // PENDING
  return {};
}

double RecommendedAltitude(int step_size_ft, double optimum_level, double max_level, double cruise_alt_ft) {
  // PENDING
  return {};
}

double RangeAltitudeFactor(double range_nm) {
  // PENDING
  return {};
}

}  // namespace k40::deck
