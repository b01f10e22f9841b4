// Look-ups in the aircraft's data tables. Keys ascend; one may be repeated.
#pragma once

#include <array>
#include <span>

namespace k40 {

// Holds the first value below the first breakpoint, and extends the last segment beyond the last one.
double Interpolate1D(std::span<const double> xs, std::span<const double> ys, double x);

// A grid's first row is a corner cell and the column keys; every other row is its key and its values.
using WideRow = std::array<double, 11>;
using NarrowRow = std::array<double, 6>;

// `x` is the column key and `y` the row key. Outside the grid its edge values hold.
double Interpolate2DWide(std::span<const WideRow> grid, double x, double y);
double Interpolate2DNarrow(std::span<const NarrowRow> grid, double x, double y);

}  // namespace k40
