#pragma once

#include <string>
#include <vector>

#include "support/lat_lon.h"

// The layout of one airport, for the navigation display's airport map. Every vector counts from 0.
namespace k40::deck {

struct SurfaceRunway {
  std::string ident;
  std::string opposite_ident;
  LatLon pos;  // its middle
  double width_ft = 0;
  double length_ft = 0;
  double heading = 0;                   // true
  double primary_offset_length_ft = 0;  // displaced thresholds
  double primary_offset_width_ft = 0;
  double secondary_offset_length_ft = 0;
  double secondary_offset_width_ft = 0;
};

struct SurfaceTaxiPoint {
  LatLon pos;
};

// A gate.
struct SurfaceParking {
  std::string number;
  LatLon pos;
};

enum class TaxiPathType { Other = 0, Path = 4, Parking = 67, Taxiway = 97, Runway = 98 };

struct SurfaceTaxiPath {
  int start = 0;  // both are valid indexes into `taxi_points`
  int end = 0;
  double width_ft = 0;
  TaxiPathType type_code = TaxiPathType::Other;
  std::string name;
};

struct SurfaceApron {
  std::vector<LatLon> vertices;
};

struct SurfaceFootprint {
  std::vector<LatLon> points;
};

struct SurfaceBuilding {
  LatLon pos;
  double size_x = 0;  // metres, of a rectangular building
  double size_z = 0;
  double heading = 0;
  bool is_rectangular = false;
  std::vector<SurfaceFootprint> polygons;
};

struct AirportSurface {
  double magvar = 0;
  LatLon pos;
  std::string ident;
  std::vector<SurfaceRunway> runways;
  std::vector<SurfaceTaxiPoint> taxi_points;
  std::vector<SurfaceParking> parkings;
  std::vector<SurfaceTaxiPath> taxi_paths;
  std::vector<SurfaceApron> aprons;
  std::vector<SurfaceBuilding> buildings;
};

enum class SurfaceRole { None = 0, Origin = 1, Destination = 2 };

inline AirportSurface airport_surface;
inline SurfaceRole airport_surface_role = SurfaceRole::None;  // which of the route's airports it holds

// Without a file for the airport the surface stays as it was; the role changes all the same.
void LoadAirportXml(SurfaceRole role, const std::string& icao);

}  // namespace k40::deck
