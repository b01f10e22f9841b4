// The weather radar's cells, as delivered and as the two pictures that the display draws.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace k40::deck {

enum class Rain : std::uint8_t { None = 0, Light = 25, Moderate = 36, Heavy = 55, Turbulent = 65 };

inline constexpr int kRadarCellsPerNm = 4;

struct RadarCell {
  Rain level = Rain::None;
  std::uint8_t shape = 0;      // which of the cell painter's outlines it has
  Rain underlay = Rain::None;  // whose colour fills the square under the outline
};

// A cell's level and outline in one byte, for the grids of some megabytes that the 32-bit host's address space has
// to hold. A clear cell is 0, and a cell with rain is never 0.
using RadarCode = std::uint8_t;
inline constexpr int kRadarShapeBits = 5;  // the outlines are numbered below 32

constexpr int RainIndex(Rain level) {
  switch (level) {
    case Rain::None: return 0;
    case Rain::Light: return 1;
    case Rain::Moderate: return 2;
    case Rain::Heavy: return 3;
    case Rain::Turbulent: return 4;
  }
  return 0;
}
inline constexpr Rain kRainOfIndex[8] = {Rain::None, Rain::Light, Rain::Moderate, Rain::Heavy, Rain::Turbulent};

constexpr RadarCode CodeOf(Rain level, int shape) {
  return static_cast<RadarCode>(RainIndex(level) << kRadarShapeBits | shape);
}
constexpr Rain LevelOfCode(RadarCode code) { return kRainOfIndex[code >> kRadarShapeBits]; }
constexpr std::uint8_t ShapeOfCode(RadarCode code) { return code & ((1 << kRadarShapeBits) - 1); }

inline constexpr int kMostRadarRows = 640;
inline constexpr int kMostRadarColumns = 1280;

// The last delivery, row by row from the nearest, each row from the left. `radar_cell_count` of the cells are valid.
// A delivered cell has no underlay.
struct RadarDeliveryCells {
  int width = 0;
  int height = 0;
  std::vector<RadarCode> radar_cells;
  std::vector<bool> row_has_rain;  // so that a new delivery clears only the rows that held rain

  RadarCell Cell(int index) const { return {LevelOfCode(radar_cells[index]), ShapeOfCode(radar_cells[index])}; }
};
inline RadarDeliveryCells radar_delivery;

// [row][column], both from 1; the track line runs left of column `width / 2 + 1`.
// The margins around the picture are there for the shaping rules to read.
//
// Each cell is a code; the few underlays, which only the borders that shaping grades have, are kept apart. The codes
// are made on the first write, and the grid knows which rows may hold rain, so that laying out and copying a picture
// touch only those rows.
class RadarGrid {
 public:
  static constexpr int kRows = kMostRadarRows + 5;
  static constexpr int kColumns = kMostRadarColumns + 5;
  using Row = std::span<const RadarCode, kColumns>;

  RadarGrid() = default;
  RadarGrid(const RadarGrid& other) { *this = other; }
  RadarGrid& operator=(const RadarGrid& other);

  Row Codes(int row) const { return Row(codes_.empty() ? kClearRow.data() : &codes_[Index(row, 0)], kColumns); }
  Rain LevelAt(int row, int column) const { return LevelOfCode(Codes(row)[column]); }
  std::uint8_t ShapeAt(int row, int column) const { return ShapeOfCode(Codes(row)[column]); }
  Rain UnderlayAt(int row, int column) const;
  RadarCell At(int row, int column) const {
    const RadarCode code = Codes(row)[column];
    return {LevelOfCode(code), ShapeOfCode(code), UnderlayAt(row, column)};
  }

  void Put(int row, int column, const RadarCell& cell);
  void PutShape(int row, int column, std::uint8_t shape);
  void PutUnderlay(int row, int column, Rain underlay);

  // Lays a delivery's cells, `width` to a row, over the grid from row 1 and column 1. A row of clear sky where the
  // grid is clear is passed over.
  void LayOut(std::span<const RadarCode> cells, int width, const std::vector<bool>& row_has_rain);

 private:
  static constexpr int Index(int row, int column) { return row * kColumns + column; }
  RadarCode* Writable(int row);

  static constexpr std::array<RadarCode, kColumns> kClearRow{};
  std::vector<RadarCode> codes_;
  std::vector<bool> rows_in_use_;            // may hold a code or an underlay
  std::unordered_map<int, Rain> underlays_;  // by index, none of them Rain::None
};

inline RadarGrid wxr_layer1_grid;
inline RadarGrid wxr_layer2_grid;

// The columns from `first` up to `end` that hold any rain, or none at all. Most of a row is clear sky, and finding its
// edges many bytes at a time spares the picture a look at each cell.
struct RadarColumns {
  int first = 0;
  int end = 0;
  bool empty() const { return first >= end; }
};
RadarColumns ColumnsWithRain(std::span<const RadarCode> row, int first, int end);

}  // namespace k40::deck
