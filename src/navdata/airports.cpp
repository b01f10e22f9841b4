#include "navdata/airports.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

std::optional<Airport> ReadAirport(const std::string& icao) {
  // PENDING
  return {};
}

void MarkRightPatterns(Airport& airport) {
  // PENDING
}

bool LoadDepartureAirportFmc(const std::string& icao) {
  // PENDING
  return {};
}

bool LoadArrivalAirportFmc(const std::string& icao) {
  // PENDING
  return {};
}

bool LoadDepartureAirportEfb(const std::string& icao) {
  // PENDING
  return {};
}

bool LoadArrivalAirportEfb(const std::string& icao) {
  // PENDING
  return {};
}

bool LoadApproachAirportReposition(const std::string& icao) {
  // PENDING
  return {};
}

bool LoadPerformanceRunways(PerformanceRunways list, const std::string& icao) {
  // PENDING
  return {};
}

void LoadAirportAdditionalInfo(const std::string& icao) {
  // PENDING
}

}  // namespace k40::deck
