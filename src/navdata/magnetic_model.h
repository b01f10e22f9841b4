#pragma once

#include "support/lat_lon.h"

namespace k40::deck {

// The declination of the World Magnetic Model 2005 at its epoch, in degrees, east positive.
double EvaluateMagneticModel(LatLon place);

// The variation that procedures and holds are built with: whole degrees, at the place truncated to whole degrees.
// True course = magnetic course + variation.
int MagneticVariationAt(LatLon place);

}  // namespace k40::deck
