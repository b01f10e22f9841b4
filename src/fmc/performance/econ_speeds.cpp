#include "fmc/performance/econ_speeds.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ApplyEconSpeeds(SpeedSchedule& schedule, int cost_index) {
  // PENDING
}

double CostIndexFactor() {
  // PENDING
  return {};
}

double ClimbSpeedByWeight(double cost_index) {
  // PENDING
  return {};
}

double DescentSpeedByWeight(double cost_index) {
  // PENDING
  return {};
}

double EconMachByWeightAltitude(double cost_index, double altitude_ft) {
  // PENDING
  return {};
}

}  // namespace k40::deck
