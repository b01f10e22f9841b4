#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navdata/procedures/leg_codes.h"
#include "navdata/records.h"

namespace k40::deck {

// The airport that each user of the database has loaded last. Each keeps its own magnetic variation: the route's
// departure_magvar is fmc_departure_airport.magvar, and its arrival_magvar is fmc_arrival_airport.magvar.
struct LoadedAirports {
  DepartureAirport fmc_departure_airport;
  ArrivalAirport fmc_arrival_airport;
  DepartureAirport efb_departure_airport;
  ArrivalAirport efb_arrival_airport;
  ApproachAirport reposition_airport;
  std::string origin_elevation_text;  // of the airport that the FMC read last, be it origin or destination

  std::vector<RunwayRecord> perf_takeoff_runways;
  std::vector<RunwayRecord> perf_landing_runways;
  double perf_takeoff_elevation = 0;  // feet
};
inline LoadedAirports airports;

// An airport and its runways from apts.txt, without procedures. The identifier must be in upper case.
std::optional<Airport> ReadAirport(const std::string& icao);

// Sets `right_pattern` on the runways that apt_additional_info.txt names.
void MarkRightPatterns(Airport& airport);

// Replaces the airport and its runways, and leaves the rest of a larger record as it is. An unknown airport gives
// false, and leaves the record without runways.
bool LoadAirport(Airport& record, const std::string& icao);

// Each replaces the airport's procedures of one kind, read for the given user.
void LoadSids(DepartureAirport& airport, ProcedureUse use);
void LoadStars(ArrivalAirport& airport, ProcedureUse use);
void LoadApproaches(ApproachAirport& airport, ProcedureUse use);

// Each loads an airport with its procedures. An unknown airport gives false, and leaves the record as it was but
// without runways. The FMC's origin and destination are loaded by the route, which builds its lists of them.
bool LoadDepartureAirportEfb(const std::string& icao);
bool LoadArrivalAirportEfb(const std::string& icao);
bool LoadApproachAirportReposition(const std::string& icao);

enum class PerformanceRunways { Takeoff = 1, Landing = 2 };
bool LoadPerformanceRunways(PerformanceRunways list, const std::string& icao);

// Collects the landmarks around the airport for the flight bag's charts, when DisplayEFBLandmarks is on.
void LoadAirportAdditionalInfo(const std::string& icao);

}  // namespace k40::deck
