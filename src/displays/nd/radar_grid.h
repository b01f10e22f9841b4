// The weather radar's cells, as delivered and as the two pictures that the display draws.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace k40::deck {

// A quarter of a nautical mile square.
struct RadarCell {
  std::int16_t x = 0;         // cells right of the track line
  std::int16_t y = 0;         // 0 for the nearest row, negative farther ahead
  std::uint8_t level = 0;     // 0 none, 25 light, 36 moderate, 55 heavy, 65 turbulence
  std::uint8_t shape = 0;     // the outline that it is painted with
  std::uint8_t underlay = 0;  // palette colour of a square under the outline; 0 none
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

// [row][column], both from 1. The margins around the picture are there for the shaping rules to read.
using RadarGrid = std::array<std::array<RadarCell, kMostRadarColumns + 5>, kMostRadarRows + 5>;
inline RadarGrid wxr_layer1_grid;
inline RadarGrid wxr_layer2_grid;

}  // namespace k40::deck
