#pragma once

#include <string>
#include <string_view>

#include "common/conversions.h"
#include "support/lat_lon.h"

// How the CDU writes values. For times of arrival see fmc/estimates.h.

namespace k40::deck {

// "FL350" above the transition altitude, otherwise the feet, padded on the left to `width`.
std::string CduAltitudeText(double feet, int width = 0);

// In thousands of the configured unit, and the same with one decimal: "441.0".
double CduWeight(double pounds);
std::string CduWeightText(double pounds);

// "N47°22.5" and "W122°08.3".
LatLonText CduPositionText(LatLon position);
// As it is typed: "N4722.5W12208.3".
std::string CduPositionEntry(LatLon position);

// A stored file's name as a list shows it: in the characters that the display draws, and, where it is longer than a
// line holds in a readable size, with its middle left out.
std::string CduFileName(std::string_view name);

}  // namespace k40::deck
