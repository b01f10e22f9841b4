#include "navdata/surface/airport_surface.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void LoadAirportXml(SurfaceRole role, const std::string& icao) {
  // PENDING
}

}  // namespace k40::deck
