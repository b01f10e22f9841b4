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

// Whether `rain` lies within `distance` of a whole number, as |rain - round(rain)| < distance would say, without the
// call to round() that a plain SSE2 build makes for each cell.
bool NearAWholeNumber(double rain, double distance) {
  const double past = std::abs(rain - static_cast<double>(static_cast<int>(rain)));  // exact, under 1
  return past < distance || 1 - past < distance;
}

// At full strength in its core, and fading to a ragged edge. All lengths are in cells.
//
// A picture has some ten thousand cells a storm, so the edge's wave is put together from the sines and cosines of its
// two terms, taken once a column and once a row. That is the sine of the sum but for the last few bits, which could
// only change a cell whose rain lies next to a whole step of intensity; there the sine is taken in full, so that the
// picture is exactly the one that the sine itself gives. Along a row the reach falls to the storm's middle and rises
// after it, so the wet columns of each row are found by halving, with the same sums as each cell's.
// Gives the rows and columns that it may have written.
RainBox Rain(std::span<std::uint8_t> grid, double right, double ahead, double radius, double strength) {
  constexpr double kNextToAStep = 1e-6;  // far more than the few bits, far less than a step
  constexpr double kWellInside = 1e-9;   // of the core, by far more than the few bits
  const int first_row = std::max(0, Round(ahead - radius));
  const int end_row = std::min(kRows, Round(ahead + radius));
  const int first_x = std::max(-kRows, Round(right - radius));
  const int end_x = std::min(kRows, Round(right + radius));
  if (first_row >= end_row || first_x >= end_x) return {};
  std::vector<double> acrosses, across_squares, across_sines, across_cosines;
  for (int x = first_x; x < end_x; ++x) {
    const double across = (x - right) / radius;
    acrosses.push_back(across);
    across_squares.push_back(across * across);
    across_sines.push_back(std::sin(7 * across));
    across_cosines.push_back(std::cos(7 * across));
  }
  const int columns = end_x - first_x;
  // The column nearest the middle, where the reach is least.
  const int middle = std::clamp(Round(right) - first_x, 0, columns - 1);
  for (int row = first_row; row < end_row; ++row) {
    const double along = (row - ahead) / radius;
    const double along_square = along * along;
    const auto wet = [&](int column) { return across_squares[column] + along_square <= kDryBeyond; };
    // The reach is never less than `along_square`, so here the rain has stopped.
    if (along_square > kDryBeyond) continue;
    int lowest = middle;  // wettest of all, or the other side's first if the middle is dry
    for (const int beside : {middle - 1, middle + 1}) {
      if (beside >= 0 && beside < columns && across_squares[beside] < across_squares[lowest]) lowest = beside;
    }
    if (!wet(lowest)) continue;
    int from = 0;
    for (int count = lowest; count > 0;) {  // the first wet column at or before the wettest
      const int half = count / 2;
      if (wet(from + half)) {
        count = half;
      } else {
        from += half + 1;
        count -= half + 1;
      }
    }
    int to = lowest + 1;
    for (int count = columns - to; count > 0;) {  // the first dry column after it
      const int half = count / 2;
      if (wet(to + half)) {
        to += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    const double along_sine = std::sin(5 * along * along);
    const double along_cosine = std::cos(5 * along * along);
    std::uint8_t* const cells = &grid[row * 2 * kRows + kRows + first_x];
    for (int column = from; column < to; ++column) {
      const double reach = across_squares[column] + along_square;
      const double wave = across_sines[column] * along_cosine + across_cosines[column] * along_sine;
      const double short_of_dry = kDryBeyond - Out(reach, wave);
      double rain = strength * std::min(1.0, short_of_dry);
      // In the core the rain is the storm's strength, which no last bit of the wave can change.
      if (short_of_dry < 1 + kWellInside && NearAWholeNumber(rain, kNextToAStep))
        rain = strength * std::min(1.0, kDryBeyond - Out(reach, Wave(acrosses[column], along)));
      // Clamped without a branch, for the ragged edge that no branch predictor follows.
      cells[column] = static_cast<std::uint8_t>(std::min(std::max(rain, static_cast<double>(cells[column])), 255.0));
    }
  }
  return {first_row, end_row, first_x, end_x};
}

}  // namespace

void Storms::Request(int magnetic_heading, int range_metres, float /*tilt*/, Delivery deliver) {
  const AircraftState state = aircraft_.Snapshot();
  const double cells_per_nm = kRows * kMetresPerNm / std::max(range_metres, 1);
  // Only the places that the last picture wet need clearing.
  if (intensities_.size() != 2 * kRows * kRows) {
    intensities_.assign(2 * kRows * kRows, 0);
  } else {
    for (const RainBox& box : wet_) {
      for (int row = box.first_row; row < box.end_row; ++row)
        std::fill_n(&intensities_[row * 2 * kRows + kRows + box.first_x], box.end_x - box.first_x, 0);
    }
  }
  wet_.clear();
  const auto add = [&](const Patch& storm) {
    const double off_nose =
        TrueBearing(state.motion.position, storm.centre) - magnetic_heading - state.air_data.variation;
    const double cells = DistanceNm(state.motion.position, storm.centre) * cells_per_nm;
    const RainBox box = Rain(intensities_, cells * SinDeg(off_nose), cells * CosDeg(off_nose),
                             storm.radius_nm * cells_per_nm, storm.strength);
    if (box.first_row < box.end_row) wet_.push_back(box);
  };
  std::ranges::for_each(kStandingStorms, add);
  if (state.storm.radius_nm > 0) add(state.storm);
  deliver(kRows, intensities_);
}

}  // namespace k40::sim
