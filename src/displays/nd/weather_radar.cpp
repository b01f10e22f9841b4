#include "displays/nd/weather_radar.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void RegisterRadarFeed(double heading_deg, double tilt_deg) {
  // PENDING
}

void CopyRadarLayer2ToLayer1() {
  // PENDING
}

}  // namespace k40::deck
