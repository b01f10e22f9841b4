// What the stand-in simulator's world costs the modules when they ask it for the ground and for a radar picture.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/nd/terrain/terrain.h"
#include "fixture/rig.h"
#include "host/world/earth.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

// South of Seattle, among the made-up mountains, with standing storms to the south.
constexpr LatLon kOverTheCascades{46.95, -122.30};
constexpr double kMapRangeNm = 80;

void FlyOverTheCascades(test::Rig& rig) {
  rig.StartHostOnly();
  rig.simulator().aircraft.Change([](AircraftState& state, Scenery& scenery) {
    state.motion.position = kOverTheCascades;
    scenery.CentreOn(kOverTheCascades);
  });
}

// A map's fan of places ahead, as many as the displays ask for in a tick.
std::vector<LatLon> FanAhead() {
  std::vector<LatLon> places;
  for (int bearing = -60; bearing < 60; bearing += 4) {
    for (int step = 1; step <= 40; ++step) places.push_back(Travel(kOverTheCascades, bearing, step * kMapRangeNm / 40));
  }
  return places;
}

void SampleTerrainFan(benchmark::State& state) {
  test::Rig rig;
  FlyOverTheCascades(rig);
  Terrain& terrain = rig.simulator().relief;
  const std::vector<LatLon> places = FanAhead();
  for (auto _ : state) {
    for (const LatLon place : places) benchmark::DoNotOptimize(terrain.ElevationMetres(place.lat, place.lon));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(places.size()));
}
BENCHMARK(SampleTerrainFan)->Unit(benchmark::kMicrosecond);

void BuildRadarPicture(benchmark::State& state) {
  test::Rig rig;
  FlyOverTheCascades(rig);
  static std::int64_t cells_delivered = 0;
  for (auto _ : state) {
    rig.simulator().storms.Request(
        180, static_cast<int>(kMapRangeNm * kMetresPerNm), 0,
        [](int, std::span<const std::uint8_t> cells) { cells_delivered += static_cast<std::int64_t>(cells.size()); });
  }
  benchmark::DoNotOptimize(cells_delivered);
}
BENCHMARK(BuildRadarPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::sim

namespace k40::deck {
namespace {

// The captain's whole terrain grid at 80 NM, as the flight deck samples it a share a tick, each time the aircraft has
// turned a degree. K40_ROOT names other navigation data, with more airports about.
void SampleTerrainGrid(benchmark::State& state) {
  test::Rig rig;
  if (const char* root = std::getenv("K40_ROOT")) {
    const std::string folder = std::string(root) + "/Veltrane/ZXK40/Navdata/";
    for (const char* file : {"apts.txt", "navs.txt"})
      rig.PutNavdata(file, ReadFile(folder + file, 256 * kMegabyte).value_or(""));
  }
  rig.Start();
  rig.PutInFlight(sim::kOverTheCascades, 12000, 180, 280);
  rig.WaitUntil([&] { return rig.Set("ZX_MCP_L_RANGE_Knob", 7), efis[Side::Capt].rng_nm == 80; }, 5);
  nd_settings[Side::Capt].nd_terr_on = NdLayer::Menu;
  rig.Wait(2);
  const TerrainGrid& grid = nd_terrain_points[Side::Capt];
  std::int64_t ticks = 0;
  for (auto _ : state) {
    flight.plane_hdg = Wrap360(flight.plane_hdg + 1);
    flight.true_track = Wrap360(flight.true_track + 1);
    SampleNdTerrain(Side::Capt);
    const double course = grid.course;
    const LatLon origin = grid.origin;
    do {
      ContinueTerrainSampling();
      ++ticks;
    } while (grid.course == course && grid.origin == origin && ticks < 1'000'000);
  }
  state.SetItemsProcessed(state.iterations() * TerrainGrid::kSampleCount);
  state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SampleTerrainGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::deck
