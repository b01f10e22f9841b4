// What the stand-in simulator's world costs the modules when they ask it for the ground and for a radar picture.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <vector>

#include "fixture/rig.h"
#include "host/world/earth.h"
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
