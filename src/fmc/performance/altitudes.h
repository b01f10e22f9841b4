#pragma once

namespace k40::deck {

// As flight levels.
double MaxAltitude();  // at the present gross weight
double OptimumAltitude(double weight_lb);

// A flight level: that of the cruise while it is within a step (2000 ft for 0) of the ideal level, else the ideal one.
double RecommendedAltitude(int step_size_ft, double optimum_level, double max_level, double cruise_alt_ft);

// The weather radar's automatic tilt in degrees, down negative, at the present altitude.
double RangeAltitudeFactor(double range_nm);

}  // namespace k40::deck
