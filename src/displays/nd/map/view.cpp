/*
 * Gathers the panel state, flight data and route into the view that the map layers draw from. The
 * side is settled first, since the settings are looked up by it; then come the format, the layout
 * that depends on it, and last the projection, whose scale needs both the layout's radius and the
 * range. The mini map takes a shorter way, with radius and range from its caller.
 */
#include "displays/nd/map/view.h"

#include <algorithm>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// A panel state may hold any range.
double UsableRange(double range_nm) { return std::max(kNdRangesNm.front(), range_nm); }

// The projection turns by the true track even where the compass shows a magnetic one, because its
// courses are true.
MapProjection TrackUp(double units_per_nm) { return {flight.plane_pos, flight.true_track, units_per_nm}; }

}  // namespace

double MapUpTrack() { return heading_reference.DisplaysTrue() ? flight.true_track : flight.mag_track; }

bool FollowsLateralPath() {
  const auto is_path = [](LatMode mode) {
    return mode == LatMode::Lnav || mode == LatMode::Loc || mode == LatMode::Fac;
  };
  return is_path(autoflight.ap_lat_mode) || is_path(autoflight.ap_lat_mode_armed);
}

LatLon PlanCentre(Side side) {
  const NdSettings& nd = nd_settings[side];
  // A latitude of 0 means that no centre is set, and leg 0 that no leg is chosen.
  if (nd.nd_map_center.lat != 0) return nd.nd_map_center;
  if (route.stpos == kNoLeg || nd.nd_plan_center_leg == 0) return flight.plane_pos;
  const bool executed = route.fms_fpln_active == RouteState::Active;
  const RouteLeg& leg = executed ? ActiveLeg(nd.nd_plan_center_leg) : ModifiedLeg(nd.nd_plan_center_leg);
  return leg.HasPosition() ? leg.pos : flight.plane_pos;
}

NdMapView NdMapViewOf(DuWindow window) {
  NdMapView view;
  view.side = window.PilotSide();
  view.mode = view.settings().nd_mode;
  view.full_size = window.IsFullSize();
  view.centred = efis[view.side].nd_ctr_on;
  view.vsd = view.settings().nd_vsd_on;
  view.range_nm = UsableRange(efis[view.side].rng_nm);
  view.layout = MapLayoutOf(view.full_size, view.mode, view.centred, view.vsd);
  view.shown = view.layout.clip.Bounds();

  // A radius of 200 at 40 NM gives 5 units per NM. A centred MAP doubles that to 10, so the same
  // radius spans 20 NM; PLAN keeps 5.
  const double scale = view.layout.range_radius / view.range_nm;
  view.projection =
      view.IsPlan() ? MapProjection{PlanCentre(view.side), 0, scale} : TrackUp(view.centred ? 2 * scale : scale);
  return view;
}

NdMapView MiniMapView(Side side, double radius, double range_nm) {
  NdMapView view;
  view.side = side;
  view.mini_map = true;
  view.range_nm = UsableRange(range_nm);
  // Only the radius of the layout is filled in; mode, centred and vsd keep their defaults, which
  // make this an expanded MAP.
  view.layout.range_radius = radius;
  view.projection = TrackUp(radius / view.range_nm);
  view.shown = Rect::Around({}, radius);
  return view;
}

}  // namespace k40::deck
