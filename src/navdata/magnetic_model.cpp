#include "navdata/magnetic_model.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double EvaluateMagneticModel(LatLon place) {
  // PENDING
  return {};
}

int MagneticVariationAt(LatLon place) {
  // PENDING
  return {};
}

}  // namespace k40::deck
