#include "fmc/performance/takeoff_speeds.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double TakeoffV1(const TakeoffConditions& conditions) {
  // PENDING
  return {};
}

double TakeoffVr(const TakeoffConditions& conditions) {
  // PENDING
  return {};
}

double TakeoffV2(const TakeoffConditions& conditions) {
  // PENDING
  return {};
}

void ComputeTakeoffSpeeds() {
  // PENDING
}

double ComputeTakeoffTrim(int flaps, double cg_percent_mac) {
  // PENDING
  return {};
}

}  // namespace k40::deck
