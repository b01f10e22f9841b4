#pragma once

#include <string>

namespace k40::deck {

// Each loads the FMC's origin or destination with its procedures, hands it to the route as the first waypoint
// candidate and builds the route's lists of it. An unknown airport gives false, and leaves the record as it was but
// without runways.
bool LoadDepartureAirportFmc(const std::string& icao);
bool LoadArrivalAirportFmc(const std::string& icao);

}  // namespace k40::deck
