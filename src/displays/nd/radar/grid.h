// The weather radar's cells, as delivered and as the two pictures that the display draws.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace k40::deck {

enum class Rain : std::uint8_t { None = 0, Light = 25, Moderate = 36, Heavy = 55, Turbulent = 65 };

inline constexpr int kRadarCellsPerNm = 4;

struct RadarCell {
  Rain level = Rain::None;
  std::uint8_t shape = 0;      // which of the cell painter's outlines it has
  Rain underlay = Rain::None;  // whose colour fills the square under the outline
};

// The last delivery, row by row from the nearest, each row from the left. `radar_cell_count` of the cells are valid.
struct RadarDeliveryCells {
  int width = 0;
  int height = 0;
  std::vector<RadarCell> radar_cells;
};
inline RadarDeliveryCells radar_delivery;

inline constexpr int kMostRadarRows = 640;
inline constexpr int kMostRadarColumns = 1280;

// [row][column], both from 1; the track line runs left of column `width / 2 + 1`.
// The margins around the picture are there for the shaping rules to read.
using RadarGrid = std::array<std::array<RadarCell, kMostRadarColumns + 5>, kMostRadarRows + 5>;
inline RadarGrid wxr_layer1_grid;
inline RadarGrid wxr_layer2_grid;

// The columns from `first` up to `end` that hold any rain, or none at all. Most of a row is clear sky, and finding its
// edges many bytes at a time spares the picture a look at each cell.
struct RadarColumns {
  int first = 0;
  int end = 0;
  bool empty() const { return first >= end; }
};
RadarColumns ColumnsWithRain(const RadarGrid::value_type& row, int first, int end);

}  // namespace k40::deck
