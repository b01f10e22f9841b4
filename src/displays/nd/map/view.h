#pragma once

#include "displays/nd/map/layout.h"
#include "displays/nd/map/projection.h"
#include "displays/nd/state.h"
#include "displays/units/window.h"

namespace k40::deck {

// What every layer of one map picture shares. A layer draws with the map origin at (0, 0) of its canvas.
struct NdMapView {
  Side side = Side::Capt;
  NdMode mode = NdMode::Map;
  bool mini_map = false;  // under the PFD: always MAP, whatever the side has selected
  bool full_size = false;
  bool centred = false;  // CTR is selected; PLAN takes no notice
  bool vsd = false;      // likewise
  double range_nm = 10;  // above 0
  MapLayout layout;
  MapProjection projection;  // MAP: around the aircraft, true track up. PLAN: around the PLAN centre, north up.
  Rect shown;                // what the map's clip lets through, in the units of its origin

  bool IsPlan() const { return mode != NdMode::Map; }
  const NdSettings& settings() const { return nd_settings[side]; }
  Point Place(LatLon position) const { return projection.Place(position); }
  bool operator==(const NdMapView&) const = default;
};

// A table with a row for each of the four MAP formats.
template <typename Row>
struct PerMapFormat {
  Row expanded;
  Row centred;
  Row expanded_vsd;
  Row centred_vsd;

  constexpr const Row& Of(const NdMapView& view) const {
    if (view.vsd) return view.centred ? centred_vsd : expanded_vsd;
    return view.centred ? centred : expanded;
  }
};

NdMapView NdMapViewOf(DuWindow window);
NdMapView MiniMapView(Side side, double radius, double range_nm);

// The track at the top of the compass: magnetic or true, by the heading reference.
double MapUpTrack();

// LNAV, LOC or FAC is engaged or armed, so the VSD's swath lies along the route.
bool FollowsLateralPath();

// The side's own map centre, else its PLAN centre leg, else the aircraft.
LatLon PlanCentre(Side side);

}  // namespace k40::deck
