#include "route/runway_data.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void LoadDestinationRunwayData(RunwayDataUse use, const std::string& icao) {
  // PENDING
}

}  // namespace k40::deck
