/*
 * Keeps short lists of points around a place in the global `nearby`, so that the map and the
 * nearest tables need not handle the whole database. The Collect functions rebuild a list
 * unconditionally, and the Update functions call them only once the centre has moved far enough
 * from where a list was cut. The wide list has to be brought up to date before the map list, which
 * can hold nothing that the wide one lacks.
 */
#include "navdata/nearby.h"

#include <algorithm>
#include <iterator>

#include "common/flight_data.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"

namespace k40::deck {
namespace {

// Radii, NM.
constexpr double kNearbyAirports = 1700;
// A map radius plus kNearbyListReach has to stay within the matching nearby radius, or a map list
// could miss points at its edge. Here 1280 + 200 = 1480 is below 1700; for fixes it is 400 against
// 600, for navaids 520 against 600.
constexpr double kMapAirports = 1280;
constexpr double kNearbyFixes = 600;
constexpr double kMapFixes = 200;
constexpr double kNearbyNavaids = 600;
constexpr double kMapNavaids = 320;
constexpr double kNearbyVors = 320;
constexpr double kNearbyLandmarks = 200;

// How far the centre may move before a list is rebuilt, NM.
constexpr double kNearbyListReach = 200;
// Just before a rebuild, the map's fixes still reach 200 - 50 = 150 NM from the centre on the side
// it moves towards.
constexpr double kMapListReach = 50;

// The centre is stored together with the points, since IsFartherThan measures from it later.
NearbyList CutFromDatabase(const PointList& list, LatLon centre, double radius_nm) {
  return {list.Within(centre, radius_nm), centre};
}

NearbyList CutFromNearby(const NearbyList& source, const PointList& list, LatLon centre, double radius_nm) {
  return {source.Within(list, centre, radius_nm), centre};
}

}  // namespace

// The marker is tested first because it is no real position to measure from. A move of exactly the
// given distance does not count as farther.
bool NearbyList::IsFartherThan(double distance_nm, LatLon from) const {
  return scan_pos == kNeverScanned || DistanceNm(from, scan_pos) > distance_nm;
}

PointRefs NearbyList::Within(const PointList& database, LatLon centre, double radius_nm) const {
  // Both sets are in the order of that list.
  const auto place = [](PointRef point) { return point.index(); };
  PointRefs inside;
  // The intersection needs both inputs in ascending index order. Points that were erased from this
  // list stay out, although the database still has them.
  std::ranges::set_intersection(points, database.Within(centre, radius_nm), std::back_inserter(inside), {}, place,
                                place);
  return inside;
}

// The circle that first holds enough accepted points is returned whole, rejected points included.
// With `count` 9, 4 points within 40 NM and 12 within 160, all 12 come back. If even 640 NM holds
// too few, the entire list does.
PointRefs NearbyList::Around(const PointList& database, LatLon centre, int count, bool (*counts)(PointRef)) const {
  for (const double radius_nm : {40, 160, 640}) {
    PointRefs inside = Within(database, centre, radius_nm);
    if (std::ranges::count_if(inside, counts) >= count) return inside;
  }
  return points;
}

void CollectNearbyAirports(LatLon centre) {
  nearby.nearby_airports = CutFromDatabase(navdata.airport_list, centre, kNearbyAirports);
}

void CollectMapAirports(LatLon centre) {
  BuildAlternateList();  // which cuts the nearby airports around the aircraft, far from a PLAN map's centre maybe
  // Tested again even after UpdateMapAirports, because the call above may have cut the list around
  // another place.
  if (nearby.nearby_airports.IsFartherThan(kNearbyListReach, centre)) CollectNearbyAirports(centre);
  nearby.map_airports = CutFromNearby(nearby.nearby_airports, navdata.airport_list, centre, kMapAirports);
  // The map shows the alternates in a layer of their own.
  for (const AlternateEntry& alternate : alternates.alternate_list) {
    // Every airport with that identifier goes, not just the first. One that is not in the map list
    // makes no difference.
    for (const PointRef airport : navdata.airport_list.WithIdent(alternate.ident)) {
      nearby.map_airports.points.Erase(airport);
    }
  }
}

void CollectNearbyAirwayFixes(LatLon centre) {
  nearby.nearby_fixes = CutFromDatabase(navdata.airway_fix_list, centre, kNearbyFixes);
}

void CollectMapFixes(LatLon centre) {
  nearby.map_fixes = CutFromNearby(nearby.nearby_fixes, navdata.airway_fix_list, centre, kMapFixes);
}

void CollectNearbyNavaids(LatLon centre) {
  nearby.nearby_navaids = CutFromDatabase(navdata.navaid_list, centre, kNearbyNavaids);
}

void CollectMapNavaids(LatLon centre) {
  nearby.map_navaids = CutFromNearby(nearby.nearby_navaids, navdata.navaid_list, centre, kMapNavaids);
}

// None of the Update functions touches this list, so it stays as it is until the next call. The
// circle is cut first and the other kinds are dropped from it afterwards.
void CollectNearbyVors() {
  nearby.nearby_vors = CutFromDatabase(navdata.navaid_list, flight.plane_pos, kNearbyVors);
  nearby.nearby_vors.points.EraseIf([](PointRef navaid) { return navaid->kind != "V"; });
}

// Landmarks are copied and carry no scan position, so each call goes through them all.
void CollectNearbyLandmarks(LatLon centre) {
  nearby.nearby_landmarks.clear();
  for (const Landmark& landmark : navdata.landmark_list) {
    if (DistanceNm(centre, landmark.pos) <= kNearbyLandmarks) nearby.nearby_landmarks.push_back(landmark);
  }
}

// A move of 60 NM renews only the map list. On the first call both lists still hold kNeverScanned,
// and both are built.
void UpdateMapAirports(LatLon centre) {
  if (nearby.nearby_airports.IsFartherThan(kNearbyListReach, centre)) CollectNearbyAirports(centre);
  if (nearby.map_airports.IsFartherThan(kMapListReach, centre)) CollectMapAirports(centre);
}

void UpdateMapFixes(LatLon centre) {
  if (nearby.nearby_fixes.IsFartherThan(kNearbyListReach, centre)) CollectNearbyAirwayFixes(centre);
  if (nearby.map_fixes.IsFartherThan(kMapListReach, centre)) CollectMapFixes(centre);
}

void UpdateMapNavaids(LatLon centre) {
  if (nearby.nearby_navaids.IsFartherThan(kNearbyListReach, centre)) CollectNearbyNavaids(centre);
  if (nearby.map_navaids.IsFartherThan(kMapListReach, centre)) CollectMapNavaids(centre);
}

}  // namespace k40::deck
