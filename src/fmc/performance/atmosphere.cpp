/*
 * Each function ignores its arguments and returns 0, whatever the speed, altitude or temperature,
 * so callers must not divide by a result or take it for a measured value.
 */
#include "fmc/performance/atmosphere.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double IsaTemperature(double altitude_ft) {
  // PENDING
  return {};
}

double IsaDeviation(double altitude_ft, double temperature) {
  // PENDING
  return {};
}

double MachFromIas(double ias, double altitude_ft) {
  // PENDING
  return {};
}

double EstimateTas(double ias, double altitude_ft) {
  // PENDING
  return {};
}

double CasFromMach(double mach, double altitude_ft) {
  // PENDING
  return {};
}

double CasCorrection(double speed, double altitude_ft) {
  // PENDING
  return {};
}

}  // namespace k40::deck
