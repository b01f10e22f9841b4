#include "host/world/relief.h"

#include <algorithm>
#include <cmath>

#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

// It runs north and south from its middle; without a length it is a single peak.
struct Ridge {
  LatLon middle;
  double half_length_nm;
  double half_width_nm;
  double height_ft;
};

// Beside the sample routes, and clear of their procedures.
constexpr Ridge kRidges[] = {
    {{46.85, -121.72}, 0, 11, 14'000}, {{46.20, -121.49}, 0, 10, 11'800}, {{45.37, -121.65}, 0, 9, 10'900},
    {{47.30, -121.25}, 60, 16, 6'000}, {{47.75, -123.60}, 10, 20, 7'000}, {{43.60, -121.85}, 70, 15, 6'500},
    {{41.41, -122.00}, 0, 10, 13'800}, {{39.00, -120.30}, 90, 25, 9'000},
};

constexpr double kLevelWithinNm = 4;  // of an airport
constexpr double kFullHeightBeyondNm = 10;

double HeightOf(const Ridge& ridge, LatLon at, double cos_latitude) {
  const double north = std::max(0.0, std::abs(at.lat - ridge.middle.lat) * 60 - ridge.half_length_nm);
  if (north >= ridge.half_width_nm) return 0;
  const double east = Wrap180(at.lon - ridge.middle.lon) * 60 * cos_latitude;
  // Beside the ridge by its width or more, the distance below is as great and the height nothing; found without the
  // hypotenuse, which is slow in 32-bit builds.
  if (std::abs(east) >= ridge.half_width_nm) return 0;
  const double nearness = std::max(0.0, 1 - std::hypot(north, east) / ridge.half_width_nm);
  return ridge.height_ft * nearness * nearness * (3 - 2 * nearness);
}

double MountainFeet(const Scenery::Ground& ground, LatLon at, double cos_latitude) {
  double feet = 0;
  for (const Ridge& ridge : kRidges) feet = std::max(feet, HeightOf(ridge, at, cos_latitude));
  if (feet == 0) return 0;
  feet *= 0.9 + 0.1 * std::sin(at.lat * 47) * std::cos(at.lon * 31);  // crags and valleys
  if (!ground.nearest_airport_nm) return feet;
  const double from_airport = *ground.nearest_airport_nm;
  return feet * std::clamp((from_airport - kLevelWithinNm) / (kFullHeightBeyondNm - kLevelWithinNm), 0.0, 1.0);
}

}  // namespace

double ElevationFeet(const AircraftState& state, const Scenery& scenery, LatLon position) {
  const Patch& hill = state.hill;
  if (hill.radius_nm > 0 && DistanceNm(position, hill.centre) < hill.radius_nm) return hill.strength;
  // The displays ask for over a thousand places a tick, so the place's sines and cosines are taken once for all the
  // distances to the airports around it.
  const SpherePoint place(position);
  const Scenery::Ground ground = scenery.GroundAt(place);
  return ground.feet + MountainFeet(ground, position, place.cos_lat);
}

double Relief::ElevationMetres(double latitude, double longitude) {
  return aircraft_.With([&](const AircraftState& state) {
    return ElevationFeet(state, aircraft_.scenery(), {latitude, longitude}) / kFeetPerMetre;
  });
}

}  // namespace k40::sim
