#pragma once

#include <vector>

#include "navdata/point_list.h"

namespace k40::deck {

// Marks a list that has never been built, so that any position counts as far from it.
inline constexpr LatLon kNeverScanned{-999, -999};

struct NearbyList {
  PointRefs points;  // in database order
  LatLon scan_pos = kNeverScanned;

  bool IsFartherThan(double distance_nm, LatLon from) const;

  // Its points within a circle. `database` is the list that it was cut from.
  PointRefs Within(const PointList& database, LatLon centre, double radius_nm) const;

  // A part of the list, in its order, that holds the `count` nearest points that `counts` accepts.
  PointRefs Around(const PointList& database, LatLon centre, int count, bool (*counts)(PointRef)) const;
};

// A nearby list is cut from the database with a wide radius, and a map list from its nearby list with a smaller one.
struct NearbyLists {
  NearbyList nearby_airports;
  NearbyList map_airports;  // without the alternates
  NearbyList nearby_fixes;
  NearbyList map_fixes;
  NearbyList nearby_navaids;
  NearbyList map_navaids;
  NearbyList nearby_vors;
  std::vector<Landmark> nearby_landmarks;
};
inline NearbyLists nearby;

void CollectNearbyAirports(LatLon centre);
void CollectMapAirports(LatLon centre);  // also rebuilds the alternates
void CollectNearbyAirwayFixes(LatLon centre);
void CollectMapFixes(LatLon centre);
void CollectNearbyNavaids(LatLon centre);
void CollectMapNavaids(LatLon centre);
void CollectNearbyVors();  // around the aircraft
void CollectNearbyLandmarks(LatLon centre);

// Each rebuilds its nearby list once the centre has moved 200 NM, and its map list once it has moved 50 NM.
void UpdateMapAirports(LatLon centre);
void UpdateMapFixes(LatLon centre);
void UpdateMapNavaids(LatLon centre);

}  // namespace k40::deck
