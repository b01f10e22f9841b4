// Storing a weather radar picture, as the tick that receives it does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "displays/nd/radar/grid.h"
#include "displays/nd/radar/weather_radar.h"
#include "fixture/rig.h"
#include "platform/radar_source.h"

namespace k40::deck {
namespace {

// The host's largest picture, with a few round storms in it.
class StormyRadar final : public RadarSource {
 public:
  // One byte a cell, kRows rows of 2 * kRows columns, all zero outside the storms. Indices are not
  // checked, so a storm added here must lie wholly inside the grid.
  StormyRadar() : raw_(2 * kRows * kRows) {
    constexpr struct { int row, column, radius; } kStorms[] = {{120, 500, 40}, {300, 900, 70}, {520, 200, 25}};
    for (const auto& storm : kStorms) {
      for (int row = storm.row - storm.radius; row <= storm.row + storm.radius; ++row) {
        for (int column = storm.column - storm.radius; column <= storm.column + storm.radius; ++column) {
          // Falls from 1 at the centre to 0 at the edge: 20 cells out in a storm of radius 40 it
          // is 0.5, stored as 127.
          const double nearness = 1 - std::hypot(row - storm.row, column - storm.column) / storm.radius;
          if (nearness > 0) raw_[row * 2 * kRows + column] = static_cast<std::uint8_t>(255 * nearness);
        }
      }
    }
  }
  // Delivers before it returns, so the storing falls within the timed pass.
  void Request(int, int, float, Delivery deliver) override { deliver(kRows, raw_); }

 private:
  static constexpr int kRows = kMostRadarRows;
  std::vector<std::uint8_t> raw_;
};

void StoreRadarPicture(benchmark::State& state) {
  test::Rig rig;
  rig.StartHostOnly();
  StormyRadar radar;
  RadarSource* const own = std::exchange(rig.simulator().services.weather_radar, &radar);
  for (auto _ : state) {
    RegisterRadarFeed(0, 0);
    benchmark::DoNotOptimize(radar_delivery.radar_cells.data());
  }
  // The radar is destroyed before the rig, so the services must have their own source back by
  // then.
  rig.simulator().services.weather_radar = own;
}
BENCHMARK(StoreRadarPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace k40::deck
