#pragma once

#include "cdu/toolkit/formats.h"
#include "cdu/toolkit/screen.h"

namespace k40::deck {

// Latitude and longitude side by side.
inline void DrawCduPosition(CduScreen& screen, Point at, LatLon position) {
  const LatLonText text = CduPositionText(position);
  screen.Large(at, text.lat);
  screen.Large(at + Point{53, 0}, text.lon);
}

}  // namespace k40::deck
