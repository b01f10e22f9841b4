#include "host/world/storms.h"

#include <algorithm>

#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr int kRows = 640;
constexpr Patch kStandingStorms[] = {
    {{46.95, -122.95}, 9, 255},  {{46.35, -122.05}, 7, 200},  {{46.20, -123.15}, 11, 240},
    {{44.70, -122.10}, 12, 255}, {{41.90, -123.10}, 14, 230},
};

// At full strength in its core, and fading to a ragged edge. All lengths are in cells.
void Rain(std::span<std::uint8_t> grid, double right, double ahead, double radius, double strength) {
  for (int row = std::max(0, Round(ahead - radius)); row < std::min(kRows, Round(ahead + radius)); ++row) {
    for (int x = std::max(-kRows, Round(right - radius)); x < std::min(kRows, Round(right + radius)); ++x) {
      const double across = (x - right) / radius;
      const double along = (row - ahead) / radius;
      const double out = (across * across + along * along) * (1.25 + 0.25 * std::sin(7 * across + 5 * along * along));
      std::uint8_t& cell = grid[row * 2 * kRows + x + kRows];
      cell = static_cast<std::uint8_t>(std::clamp<double>(strength * std::min(1.0, 1.05 - out), cell, 255));
    }
  }
}

}  // namespace

void Storms::Request(int magnetic_heading, int range_metres, float /*tilt*/, Delivery deliver) {
  const AircraftState state = aircraft_.Snapshot();
  const double cells_per_nm = kRows * kMetresPerNm / std::max(range_metres, 1);
  intensities_.assign(2 * kRows * kRows, 0);
  const auto add = [&](const Patch& storm) {
    const double off_nose =
        TrueBearing(state.motion.position, storm.centre) - magnetic_heading - state.air_data.variation;
    const double cells = DistanceNm(state.motion.position, storm.centre) * cells_per_nm;
    Rain(intensities_, cells * SinDeg(off_nose), cells * CosDeg(off_nose), storm.radius_nm * cells_per_nm,
         storm.strength);
  };
  std::ranges::for_each(kStandingStorms, add);
  if (state.storm.radius_nm > 0) add(state.storm);
  deliver(kRows, intensities_);
}

}  // namespace k40::sim
