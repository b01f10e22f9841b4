#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "fixture/flight_deck.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr int kRadarRows = 640;
std::vector<std::uint8_t> delivered;

// The storm's rain worked out cell by cell, each with its own sine, as the picture is defined.
std::vector<std::uint8_t> RainCellByCell(const sim::AircraftState& state, int heading, int range_metres) {
  std::vector<std::uint8_t> grid(2 * kRadarRows * kRadarRows);
  const double cells_per_nm = kRadarRows * kMetresPerNm / range_metres;
  const double off_nose =
      sim::TrueBearing(state.motion.position, state.storm.centre) - heading - state.air_data.variation;
  const double cells = sim::DistanceNm(state.motion.position, state.storm.centre) * cells_per_nm;
  const double right = cells * SinDeg(off_nose);
  const double ahead = cells * CosDeg(off_nose);
  const double radius = state.storm.radius_nm * cells_per_nm;
  for (int row = std::max(0, Round(ahead - radius)); row < std::min(kRadarRows, Round(ahead + radius)); ++row) {
    for (int x = std::max(-kRadarRows, Round(right - radius)); x < std::min(kRadarRows, Round(right + radius)); ++x) {
      const double across = (x - right) / radius;
      const double along = (row - ahead) / radius;
      const double out = (across * across + along * along) * (1.25 + 0.25 * std::sin(7 * across + 5 * along * along));
      std::uint8_t& cell = grid[row * 2 * kRadarRows + x + kRadarRows];
      cell = static_cast<std::uint8_t>(std::clamp<double>(state.storm.strength * std::min(1.0, 1.05 - out), cell, 255));
    }
  }
  return grid;
}

// Far from the standing storms, a placed one near and far, large and small, in and partly out of the picture.
TEST_F(FlightDeck, RadarPictureIsTheRainOfEachCell) {
  StartHostOnly();
  constexpr LatLon kOverTheGulf{27.0, -90.0};
  constexpr struct {
    double north_nm, east_nm, radius_nm, strength;
    int heading, range_nm;
  } kCases[] = {
      {6, 1, 4, 255, 0, 10}, {30, -12, 9, 200, 10, 40}, {-90, 70, 25, 131, 150, 160}, {300, 0, 14, 77, 355, 320}};
  for (const auto& storm : kCases) {
    simulator().aircraft.Change([&](sim::AircraftState& state, sim::Scenery&) {
      state.motion.position = kOverTheGulf;
      state.storm = {sim::Travel(sim::Travel(kOverTheGulf, 0, storm.north_nm), 90, storm.east_nm), storm.radius_nm,
                     storm.strength};
    });
    const int range_metres = static_cast<int>(storm.range_nm * kMetresPerNm);
    simulator().storms.Request(storm.heading, range_metres, 0, [](int rows, std::span<const std::uint8_t> cells) {
      EXPECT_EQ(rows, kRadarRows);
      delivered.assign(cells.begin(), cells.end());
    });
    const std::vector<std::uint8_t> expected =
        RainCellByCell(simulator().aircraft.Snapshot(), storm.heading, range_metres);
    EXPECT_GT(std::ranges::count_if(expected, [](std::uint8_t cell) { return cell > 0 && cell < 255; }), 1000);
    EXPECT_TRUE(delivered == expected) << "storm of " << storm.radius_nm << " NM at " << storm.range_nm << " NM range";
  }
}

}  // namespace
}  // namespace k40
