/*
 * Paints one window's map from back to front: radar and terrain, airport surface, compass,
 * navigation layers, then the pointers and the airport or grid box on top. DrawNdMap takes a
 * single view of the window, moves the canvas to the map origin and hands both to the layers. The
 * helpers here decide which layers show, by mode, range, switches and IRS alignment, and set the
 * clip for them.
 */
#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "controls/state/radios.h"
#include "core/state.h"
#include "displays/give_way.h"
#include "displays/nd/display.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/map/symbology.h"
#include "displays/nd/minimap_layers.h"
#include "displays/nd/route/route_layers.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kShortestPictureRangeNm = 10;  // of the radar and the terrain
constexpr double kShortestStationRangeNm = 10;
constexpr double kLongestStationRangeNm = 640;
constexpr double kLongestWaypointRangeNm = 40;
constexpr double kDescendingFpm = -200;

void DrawRadarAndTerrain(Canvas& canvas, const NdMapView& view) {
  // Both pictures need a MAP, a range of at least 10 nm and an aligned IRS; each then has its own
  // switch.
  if (view.IsPlan() || view.range_nm < kShortestPictureRangeNm || !IsAnyIrsAligned()) return;
  if (IsOn(view.settings().nd_wxr_on)) {
    const auto scope = canvas.Save();
    canvas.Clip(view.layout.clip.Outline());
    DrawNdWeatherRadar(canvas, view);
  }
  GiveWayBetweenParts();
  if (IsOn(view.settings().nd_terr_on)) {
    const auto scope = canvas.Save();
    // Terrain has its own outline, which can differ from the map's: on the full-size expanded map
    // it is a circle inside a box.
    canvas.Clip(view.layout.terrain_clip.Outline());
    DrawNdTerrain(canvas, view);
  }
}

void DrawAirportSurface(Canvas& canvas, const NdMapView& view) {
  if (!HasAirportMap(view) || !module_state.deferred_startup_done || FpCnt() < 1) return;
  // The sizes test different things: full size needs an aligned IRS, half size needs the mapped
  // airport within reach.
  if (view.full_size ? !IsAnyIrsAligned() : !IsMappedAirportNear(view)) return;
  const auto scope = canvas.Save();
  canvas.Clip(view.layout.clip.Outline());
  DrawAirportSurfaceMap(canvas, view);
}

void DrawDatabasePoints(Canvas& canvas, const NdMapView& view) {
  const NdSettings& nd = view.settings();
  // A picked latitude of exactly zero counts as no picked position. Any one of the three
  // conditions is enough to bring up the stations, within 10 to 640 nm inclusive.
  const bool stations = nd.nd_sta_on || nd.nd_pos_on || nd.nd_picked_pos.lat != 0;
  if (stations && view.range_nm >= kShortestStationRangeNm && view.range_nm <= kLongestStationRangeNm) {
    DrawNdVors(canvas, view);
    GiveWayBetweenParts();
  }
  if (nd.nd_apt_on) {
    DrawNdAirports(canvas, view);
    GiveWayBetweenParts();
  }
  // A PLAN shows the alternates even with the airports switched off.
  if (nd.nd_apt_on || view.IsPlan()) DrawNdAlternates(canvas, view);
  if (nd.nd_wpt_on && view.range_nm <= kLongestWaypointRangeNm) {
    DrawNdWaypoints(canvas, view);
    GiveWayBetweenParts();
  }
  DrawNdTunedVors(canvas, view);
}

void DrawNavigationLayers(Canvas& canvas, const NdMapView& view) {
  if (!IsAnyIrsAligned()) return;
  const auto scope = canvas.Save();
  // One clip covers all the navigation layers, and the scope keeps it from reaching the pointers
  // drawn afterwards.
  canvas.Clip(view.layout.clip.Outline());
  const bool map = !view.IsPlan();
  DrawDatabasePoints(canvas, view);
  GiveWayBetweenParts();
  DrawNdRoute(canvas, view);
  GiveWayBetweenParts();
  DrawNdFixInfo(canvas, view);
  if (map && IsOn(view.settings().nd_tfc_on) && receivers.transponder_knob >= kTransponderTaOnly) {
    DrawTcasTraffic(canvas, view);
  }
  if (map) DrawNdTrendVector(canvas, view);
  DrawNdHoldingPatterns(canvas, view);
  // Requires the aircraft to be above the target altitude and sinking faster than 200 ft a minute,
  // so the arc's time comes out positive. From 10,000 ft to 4,000 ft at -2,000 ft a minute is 3
  // minutes, or 15 nm at 300 knots.
  if (map && flight.plane_alt > host_ap.apalt && flight.vert_spd < kDescendingFpm) {
    DrawNdAltitudeRangeArc(canvas, view.projection.units_per_nm);
  }
}

void DrawPlanPointers(Canvas& canvas, const NdMapView& view, DuPoint cursor) {
  if (view.full_size && !IsAnyIrsAligned()) return;
  const auto scope = canvas.Save();
  canvas.Clip(view.layout.clip.Outline());
  const NdSettings& nd = view.settings();
  if (nd.nd_cursor_on || nd.nd_centering_mode || nd.nd_cursor_center_request) {
    // The cursor comes in window coordinates, but the canvas already starts at the map origin, so
    // the origin is subtracted.
    DrawNdMapCursor(canvas, view, Point{cursor.x, cursor.y} - view.layout.origin);
  }
  DrawPlanAircraft(canvas, view);
}

}  // namespace

// Every layer is drawn from the view as the map began, and reads the rest of the module's state as it finds it, so the
// simulation may come in between the layers.
void DrawNdMap(Canvas& canvas, DuWindow window) {
  const NdMapView view = NdMapViewOf(window);
  // Must come before every layer, since they all draw relative to the map origin. The shift is not
  // undone here and stays on the caller's canvas.
  canvas.Translate(view.layout.origin);
  DrawRadarAndTerrain(canvas, view);
  GiveWayBetweenParts();
  DrawAirportSurface(canvas, view);
  DrawCompass(canvas, view);
  GiveWayBetweenParts();
  DrawNavigationLayers(canvas, view);
  GiveWayBetweenParts();
  if (view.IsPlan()) {
    DrawPlanPointers(canvas, view, window.Cursor());
  } else {
    DrawMapPointers(canvas, view);
  }
  DrawAirportOrGridBox(canvas, view);
}

}  // namespace k40::deck
