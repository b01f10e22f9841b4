#include "host/world/storms.h"

#include <algorithm>
#include <cmath>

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

constexpr double kDryBeyond = 1.05;  // in radii squared

// How far out a cell is, in radii squared, with the edge made ragged by `wave`.
double Out(double reach, double wave) { return reach * (1.25 + 0.25 * wave); }
double Wave(double across, double along) { return std::sin(7 * across + 5 * along * along); }

// At full strength in its core, and fading to a ragged edge. All lengths are in cells.
//
// A picture has some ten thousand cells a storm, so the edge's wave is put together from the sines and cosines of its
// two terms, taken once a column and once a row. That is the sine of the sum but for the last few bits, which could
// only change a cell whose rain lies next to a whole step of intensity; there the sine is taken in full, so that the
// picture is exactly the one that the sine itself gives.
// Gives the rows that it may have written.
std::pair<int, int> Rain(std::span<std::uint8_t> grid, double right, double ahead, double radius, double strength) {
  constexpr double kNextToAStep = 1e-6;  // far more than the few bits, far less than a step
  const int first_row = std::max(0, Round(ahead - radius));
  const int end_row = std::min(kRows, Round(ahead + radius));
  const int first_x = std::max(-kRows, Round(right - radius));
  const int end_x = std::min(kRows, Round(right + radius));
  if (first_row >= end_row || first_x >= end_x) return {0, 0};
  std::vector<double> across_sines;
  std::vector<double> across_cosines;
  for (int x = first_x; x < end_x; ++x) {
    const double across = (x - right) / radius;
    across_sines.push_back(std::sin(7 * across));
    across_cosines.push_back(std::cos(7 * across));
  }
  for (int row = first_row; row < end_row; ++row) {
    const double along = (row - ahead) / radius;
    const double along_sine = std::sin(5 * along * along);
    const double along_cosine = std::cos(5 * along * along);
    std::uint8_t* const cells = &grid[row * 2 * kRows + kRows];
    for (int x = first_x; x < end_x; ++x) {
      const double across = (x - right) / radius;
      const double reach = across * across + along * along;
      // `out` is never less than `reach`, so here the rain has stopped.
      if (reach > kDryBeyond) continue;
      const std::size_t column = x - first_x;
      const double wave = across_sines[column] * along_cosine + across_cosines[column] * along_sine;
      double rain = strength * std::min(1.0, kDryBeyond - Out(reach, wave));
      if (std::abs(rain - std::round(rain)) < kNextToAStep)
        rain = strength * std::min(1.0, kDryBeyond - Out(reach, Wave(across, along)));
      cells[x] = static_cast<std::uint8_t>(std::clamp<double>(rain, cells[x], 255));
    }
  }
  return {first_row, end_row};
}

}  // namespace

void Storms::Request(int magnetic_heading, int range_metres, float /*tilt*/, Delivery deliver) {
  const AircraftState state = aircraft_.Snapshot();
  const double cells_per_nm = kRows * kMetresPerNm / std::max(range_metres, 1);
  // Only the rows that the last picture wet need clearing.
  if (intensities_.size() != 2 * kRows * kRows) {
    intensities_.assign(2 * kRows * kRows, 0);
  } else if (wet_rows_.first < wet_rows_.second) {
    std::fill(intensities_.begin() + 2 * kRows * wet_rows_.first, intensities_.begin() + 2 * kRows * wet_rows_.second,
              0);
  }
  wet_rows_ = {kRows, 0};
  const auto add = [&](const Patch& storm) {
    const double off_nose =
        TrueBearing(state.motion.position, storm.centre) - magnetic_heading - state.air_data.variation;
    const double cells = DistanceNm(state.motion.position, storm.centre) * cells_per_nm;
    const auto [first, end] = Rain(intensities_, cells * SinDeg(off_nose), cells * CosDeg(off_nose),
                                   storm.radius_nm * cells_per_nm, storm.strength);
    if (first < end) wet_rows_ = {std::min(wet_rows_.first, first), std::max(wet_rows_.second, end)};
  };
  std::ranges::for_each(kStandingStorms, add);
  if (state.storm.radius_nm > 0) add(state.storm);
  deliver(kRows, intensities_);
}

}  // namespace k40::sim
