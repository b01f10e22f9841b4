/*
 * Interpolates linearly in tables, over one key or two. FindInterval picks the neighbouring keys
 * for both, and its callers decide what happens outside the table: grids hold their edge values,
 * while Interpolate1D holds only the lower end.
 */
#include "support/interpolation.h"

#include <algorithm>
#include <cmath>

namespace k40 {
namespace {

// Two neighbouring keys, and how far a value lies from the lower to the upper.
struct Interval {
  std::size_t lower;
  // Below 0 or above 1 where the value lies outside the keys.
  double fraction;
};

// Searches the keys `first` to `last`. On a repeated key its second entry counts.
template <typename KeyAt>
Interval FindInterval(KeyAt key, std::size_t first, std::size_t last, double value) {
  // Needs at least two keys, in ascending order, as `lower + 1` is read whatever the value.
  std::size_t lower = first;
  while (lower + 1 < last && key(lower + 1) <= value) ++lower;
  const double width = key(lower + 1) - key(lower);
  // Avoids dividing by zero: for keys 1, 2, 2 and the value 2 the last entry is taken.
  if (width <= 0) return {lower, value < key(lower) ? 0.0 : 1.0};
  return {lower, (value - key(lower)) / width};
}

// The first row holds the x keys and the first column the y keys, so both searches start at 1 and
// the corner is not read.
template <typename Row>
double InterpolateGrid(std::span<const Row> grid, double x, double y) {
  const Row& header = grid.front();
  const Interval column = FindInterval([&](std::size_t i) { return header[i]; }, 1, header.size() - 1, x);
  const Interval row = FindInterval([&](std::size_t i) { return grid[i][0]; }, 1, grid.size() - 1, y);
  const auto column_value = [&](std::size_t c) {
    return std::lerp(grid[row.lower][c], grid[row.lower + 1][c], std::clamp(row.fraction, 0.0, 1.0));
  };
  return std::lerp(column_value(column.lower), column_value(column.lower + 1), std::clamp(column.fraction, 0.0, 1.0));
}

}  // namespace

double Interpolate1D(std::span<const double> xs, std::span<const double> ys, double x) {
  const Interval segment = FindInterval([&](std::size_t i) { return xs[i]; }, 0, xs.size() - 1, x);
  // Beyond the last key the last segment runs on: with xs 0, 10 and ys 0, 5, an x of 20 gives 10.
  return std::lerp(ys[segment.lower], ys[segment.lower + 1], std::max(segment.fraction, 0.0));
}

double Interpolate2DWide(std::span<const WideRow> grid, double x, double y) { return InterpolateGrid(grid, x, y); }

double Interpolate2DNarrow(std::span<const NarrowRow> grid, double x, double y) { return InterpolateGrid(grid, x, y); }

}  // namespace k40
