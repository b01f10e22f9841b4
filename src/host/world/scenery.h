#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/earth.h"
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
  // The ground is asked for at thousands of places a second, so its caller gives the place ready for distances, and
  // it comes with the distance to the nearest airport, which the mountains need as well.
  struct Ground {
    double feet = 0;
    std::optional<double> nearest_airport_nm;  // to the one nearest the centre; none without airports in range
  };
  Ground GroundAt(const SpherePoint& place) const;
  double Variation(LatLon position) const;

 private:
  std::vector<Airport> airports_;
  std::vector<Beacon> beacons_;
  std::optional<LatLon> centre_;
  std::vector<const Airport*> nearby_airports_;  // nearest first
  std::vector<SpherePoint> nearby_points_;       // of the same airports, as many as are blended
  std::vector<const Beacon*> nearby_beacons_;
};

}  // namespace k40::sim
