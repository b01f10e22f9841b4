#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include "support/numbers.h"

// The two ways in which the performance tables are read.
namespace k40::deck {

// The index of the row whose key is nearest to the value; the first of equals.
int NearestRow(const auto& rows, double value, auto key) {
  const auto distance = [&](const auto& row) { return std::abs(std::invoke(key, row) - value); };
  return static_cast<int>(std::ranges::min_element(rows, {}, distance) - std::begin(rows));
}

template <std::size_t Columns>
struct WeightRow {
  double weight;
  std::array<double, Columns> values;
};

// Straight lines between the rows and between the columns, level beyond the edges of the table.
template <std::size_t Rows, std::size_t Columns>
double InterpolateTable(const WeightRow<Columns> (&rows)[Rows], const double (&columns)[Columns], double weight,
                        double column_value) {
  std::array<Breakpoint, Columns> across;
  for (std::size_t column = 0; column < Columns; ++column) {
    std::array<Breakpoint, Rows> down;
    for (std::size_t row = 0; row < Rows; ++row) down[row] = {rows[row].weight, rows[row].values[column]};
    across[column] = {columns[column], Interpolate(down, weight)};
  }
  return Interpolate(across, column_value);
}

}  // namespace k40::deck
