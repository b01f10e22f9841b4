#include "common/flight_data.h"
#include "core/state.h"
#include "displays/give_way.h"
#include "displays/nd/radar/weather_radar.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "navdata/nearby.h"
#include "navdata/surface/airport_surface.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// Puts a copy in the table's place, which frees the storage that the table had.
template <typename Table>
void Move(Table& table) {
  table = Table(table);
}

// What the displays read of the tables that a frame, a key or another display's pass may rebuild.
constexpr void (*kRebuiltTables[])() = {
    [] { Move(route.active_route_legs); },
    [] { Move(route.modified_route_legs); },
    [] { Move(route.hold_list); },
    [] { Move(module_state.tcas_target_table); },
    [] {
      for (const Side side : kSides) Move(nd_terrain_points[side].points);
      Move(minimap_terrain_points.points);
    },
    [] {
      Move(nearby.nearby_airports.points);
      Move(nearby.nearby_fixes.points);
      Move(nearby.nearby_navaids.points);
      Move(nearby.nearby_vors.points);
      Move(nearby.nearby_landmarks);
    },
    [] {
      Move(airport_surface.runways);
      Move(airport_surface.taxi_points);
      Move(airport_surface.parkings);
      Move(airport_surface.taxi_paths);
      Move(airport_surface.aprons);
      Move(airport_surface.buildings);
    },
};

// A feed of the weather radar lays its picture out now and then: often enough to come while a pass shapes it, and
// seldom enough that the shaping, which begins again on a new picture, comes to an end.
constexpr int kEntriesPerRadarLayout = 32;  // a pass shapes a picture in 16 bands at most
int entries_since_radar_layout = 0;
[[maybe_unused]] const bool kept = start_values.Keep(entries_since_radar_layout);

void LayOutRadarNowAndThen() {
  if (++entries_since_radar_layout < kEntriesPerRadarLayout) return;
  entries_since_radar_layout = 0;
  const WeatherRadar& radar = weather_radar;
  if (radar.radar_cell_count > 0 && radar.wxr_sweep_angle == 0) IndexWeatherRadarGrid();
}

// A centre of another map, so far from this list's that the lists cut around it hold nothing of this one's: a PLAN
// map may look at the destination of a long flight while the other side's map lies around the aircraft.
LatLon Elsewhere(const NearbyList& list) {
  constexpr double kAwayDeg = 40;  // of latitude, 2400 NM
  const LatLon from = list.scan_pos == kNeverScanned ? flight.plane_pos : list.scan_pos;
  return {from.lat > 0 ? from.lat - kAwayDeg : from.lat + kAwayDeg, from.lon};
}

}  // namespace

void EnterAsAnotherThreadMay() {
  UpdateMapAirports(Elsewhere(nearby.map_airports));
  UpdateMapFixes(Elsewhere(nearby.map_fixes));
  UpdateMapNavaids(Elsewhere(nearby.map_navaids));
  LayOutRadarNowAndThen();
  for (const auto rebuild : kRebuiltTables) rebuild();
  module_state.display_being_drawn = DisplayKind::LowerVc;
}

}  // namespace k40::deck
