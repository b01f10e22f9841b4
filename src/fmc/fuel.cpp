#include "fmc/fuel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double TotalFuelWeight() {
  // PENDING
  return {};
}

double LeftFuelWeight() {
  // PENDING
  return {};
}

double RightFuelWeight() {
  // PENDING
  return {};
}

double CenterFuelWeight() {
  // PENDING
  return {};
}

double FmcFuelWeight() {
  // PENDING
  return {};
}

double PresentGrossWeight() {
  // PENDING
  return {};
}

}  // namespace k40::deck
