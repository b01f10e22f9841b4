// The parts of the route layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "displays/nd/map/view.h"
#include "displays/nd/route/nearby_places.h"
#include "displays/palette.h"
#include "route/leg.h"

namespace k40::deck {

// How far from the map's reference each route is worked out.
inline double ActiveReachNm(const NdMapView& view) { return 3 * view.range_nm + 10; }
inline double ModifiedReachNm(const NdMapView& view) { return 1.5 * view.range_nm + 10; }

// More legs on one map than any real route brings there: such a map leaves out what it cannot show, and places and
// shapes its turns only as finely as it can show them.
inline constexpr int kMostLegsOfARealMap = 64;
inline bool IsCrowded(int legs_on_map) { return legs_on_map > kMostLegsOfARealMap; }

// The active route is shown from two legs before the active one.
int FirstMapLeg();

// The first leg after `after` from which nothing of the route and its turns comes onto the map: there the drawing can
// stop. The count of legs where the route stays near.
int FirstLegOffMapForGood(const RouteLegs& legs, const NdMapView& view, int after);
// The same for what is drawn that far around a leg's waypoint, in map units: its star and labels.
int FirstLegOffMapForGood(const RouteLegs& legs, const NdMapView& view, int after, double around_units);
// The first leg after `after` from which the route lies farther than that from the map's reference.
int FirstLegBeyond(const RouteLegs& legs, const NdMapView& view, int after, double reach_nm);
// The farthest from the map's reference, in NM, that anything of what is drawn within `around_units` of a place can
// come onto the map.
double FarthestReachingMapNm(const NdMapView& view, double around_units);

// The modified route is shown from the From point of the leg that will be active, which stands in for leg `index`.
struct ModifiedStart {
  int index = 0;
  std::string id;
  LatLon pos;
};
ModifiedStart StartOfModifiedRoute();

// The places on one map of the active route's waypoints, by leg, that its legs have found: its stars stand there.
class WaypointPlaces {
 public:
  struct Place {
    double distance_nm = 0;  // from the map's reference
    Point at;
    bool line_reaches = false;  // the line was drawn to it, so it is a waypoint with a star
  };
  void Restart(int legs);
  void Keep(int index, const Place& place);
  const Place* Find(int index) const;

 private:
  struct Kept {
    Place place;
    std::uint32_t map = 0;
  };
  std::vector<Kept> kept_;
  std::uint32_t map_ = 0;
};

// A crowded map places the active route's waypoints from the first of their blocks, in `nearby`, for both.
void DrawActiveLegs(Canvas& canvas, const NdMapView& view, WaypointPlaces& places, std::optional<NearbyPlaces>& nearby);
void DrawModifiedLegs(Canvas& canvas, const NdMapView& view);
void DrawActiveWaypoints(Canvas& canvas, const NdMapView& view, const WaypointPlaces& places,
                         std::optional<NearbyPlaces>& nearby);
void DrawModifiedWaypoints(Canvas& canvas, const NdMapView& view);
void DrawRouteAirports(Canvas& canvas, const NdMapView& view);
void DrawNdRunwayCenterlines(Canvas& canvas, const MapProjection& map);

}  // namespace k40::deck
