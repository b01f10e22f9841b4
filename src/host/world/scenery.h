#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/lat_lon.h"

namespace k40::sim {

struct Runway {
  std::string name;
  LatLon threshold;
  double length_ft = 0;
  double magnetic_course = 0;
  double true_course = 0;
  int localizer_khz = 0;  // 0: no ILS
  std::string localizer_ident;
};

struct Airport {
  std::string ident;
  LatLon position;
  double elevation_ft = 0;
  std::vector<Runway> runways;
  std::optional<double> variation;  // what its longest runway's two courses imply

  const Runway* FindRunway(std::string_view name) const;
};

struct Beacon {
  std::string ident;
  LatLon position;
  double khz = 0;
};

// The ground that the aircraft meets. It is read from the root's navigation files, so that the world agrees with
// what the flight deck believes of it.
class Scenery {
 public:
  explicit Scenery(const std::string& root);

  const std::vector<Airport>& airports() const { return airports_; }
  const Airport* FindAirport(std::string_view ident) const;

  // Keeps the lists of what is within radio range up to date as the aircraft moves.
  void CentreOn(LatLon position);
  const std::vector<const Airport*>& nearby_airports() const { return nearby_airports_; }
  const std::vector<const Beacon*>& nearby_beacons() const { return nearby_beacons_; }

  // Both hold near the centre. They are an airport's own at the airport, and blend from one to the next.
  // The ground is asked for at thousands of places a second, so its caller gives the cosine of the latitude.
  double GroundFeet(LatLon position, double cos_latitude) const;
  double Variation(LatLon position) const;

 private:
  std::vector<Airport> airports_;
  std::vector<Beacon> beacons_;
  std::optional<LatLon> centre_;
  std::vector<const Airport*> nearby_airports_;  // nearest first
  std::vector<double> nearby_cos_latitudes_;     // of the same airports
  std::vector<const Beacon*> nearby_beacons_;
};

}  // namespace k40::sim
