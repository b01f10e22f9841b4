/*
 * Keeps the radar picture in two grids of one-byte codes, with underlays in a sparse map beside
 * them. Copying layer 2 to layer 1 and laying out a delivery are only noted when asked for, and
 * SettleRadarLayers carries them out. Whoever reads the grids or changes radar_delivery must
 * settle first. Rows not marked in use hold only zero codes, which lets copying and layout skip
 * them.
 */
#include "displays/nd/radar/grid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "displays/nd/radar/weather_radar.h"
#include "displays/nd/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

void LayOutCells() {
  const int width = radar_delivery.width;
  if (width < 1 || width > kMostRadarColumns) return;
  const std::vector<RadarCode>& cells = radar_delivery.radar_cells;
  // The smallest of the three counts keeps the span inside the stored cells and the grid's rows.
  const int count = std::min({weather_radar.radar_cell_count, Count(cells), width * kMostRadarRows});
  wxr_layer2_grid.LayOut(std::span(cells.data(), count), width, radar_delivery.row_has_rain);
}

void StartSweep() {
  weather_radar.wxr_sweep_angle = 1;
  weather_radar.wxr_sweep_dir = 1;
  for (const Side side : kSides) {
    // A side that already has data keeps its state; only one that is newly ready gets a first
    // sweep.
    if (!IsOn(nd_settings[side].nd_wxr_on) || weather_radar.wxr_data_ready[side]) continue;
    weather_radar.wxr_data_ready[side] = true;
    weather_radar.wxr_first_sweep[side] = true;
  }
  weather_radar.l2_wxr_hdg = weather_radar.upd_wxr_hdg;
  // Leaving Stored keeps the same delivery from starting the sweep again.
  weather_radar.wxr_callbk_flg = RadarDelivery::Sweeping;
}

// A clear cell is a zero byte, so a run of them is passed over 32 at a time.
static_assert(CodeOf(Rain::None, 0) == 0);

// Reads exactly 32 bytes, so the caller must have that many left. The copy into words makes any
// alignment acceptable.
bool AnyByteSet(const std::uint8_t* bytes) {
  std::uint64_t words[4];
  std::memcpy(words, bytes, sizeof words);
  return (words[0] | words[1] | words[2] | words[3]) != 0;
}

// Returns count when every byte is zero. With the first set byte at 35 of 40, one block is skipped
// and the last three steps go byte by byte.
int FirstByteSet(const std::uint8_t* bytes, int count) {
  int at = 0;
  while (at + 32 <= count && !AnyByteSet(bytes + at)) at += 32;
  while (at < count && bytes[at] == 0) ++at;
  return at;
}

// The result is one past the last set byte, or 0 when there is none.
int EndOfBytesSet(const std::uint8_t* bytes, int count) {
  int end = count;
  while (end >= 32 && !AnyByteSet(bytes + end - 32)) end -= 32;
  while (end > 0 && bytes[end - 1] == 0) --end;
  return end;
}

}  // namespace

// Keeps the storage already allocated and touches only rows in use on either side. A row in use
// here but not in the other is overwritten with the other's zeros, which clears it.
RadarGrid& RadarGrid::operator=(const RadarGrid& other) {
  if (this == &other) return *this;
  underlays_ = other.underlays_;
  if (other.codes_.empty()) {
    for (int row = 0; row < Count(rows_in_use_); ++row) {
      if (rows_in_use_[row]) std::fill_n(&codes_[Index(row, 0)], kColumns, RadarCode{0});
    }
    rows_in_use_.assign(rows_in_use_.size(), false);
    return *this;
  }
  for (int row = 0; row < kRows; ++row) {
    const bool in_use = other.rows_in_use_[row];
    if (!in_use && (rows_in_use_.empty() || !rows_in_use_[row])) continue;
    const Row from = other.Codes(row);
    std::copy(from.begin(), from.end(), Writable(row));
    // Must follow Writable, which gives rows_in_use_ its size on first use.
    rows_in_use_[row] = in_use;
  }
  return *this;
}

// Allocates on first use but does not mark the row: a caller that writes a code other than 0 must
// do so, or later copies will miss it.
RadarCode* RadarGrid::Writable(int row) {
  if (codes_.empty()) {
    codes_.assign(static_cast<std::size_t>(kRows) * kColumns, 0);
    rows_in_use_.assign(kRows, false);
  }
  return &codes_[Index(row, 0)];
}

Rain RadarGrid::UnderlayAt(int row, int column) const {
  if (underlays_.empty()) return Rain::None;
  const auto found = underlays_.find(Index(row, column));
  return found == underlays_.end() ? Rain::None : found->second;
}

void RadarGrid::PutUnderlay(int row, int column, Rain underlay) {
  if (underlay == Rain::None) {
    if (!underlays_.empty()) underlays_.erase(Index(row, column));
    return;
  }
  // Called only so that rows_in_use_ has its size. The row counts as in use for its underlay even
  // if all its codes are 0.
  Writable(row);
  rows_in_use_[row] = true;
  underlays_[Index(row, column)] = underlay;
}

void RadarGrid::PutShape(int row, int column, std::uint8_t shape) {
  RadarCode& code = Writable(row)[column];
  code = CodeOf(LevelOfCode(code), shape);
  if (code != 0) rows_in_use_[row] = true;
}

void RadarGrid::Put(int row, int column, const RadarCell& cell) {
  const RadarCode code = CodeOf(cell.level, cell.shape);
  Writable(row)[column] = code;
  if (code != 0) rows_in_use_[row] = true;
  PutUnderlay(row, column, cell.underlay);
}

// Delivery row 0 goes to grid row 1, and its cells start at column 1, so width + 1 must fit in
// kColumns. With 25 cells of width 10, rows 1 and 2 take 10 each, row 3 takes 5, and the rows
// after it keep what they had.
void RadarGrid::LayOut(std::span<const RadarCode> cells, int width, const std::vector<bool>& row_has_rain) {
  const int count = Count(cells);
  const auto cells_in = [&](int row) { return std::clamp(count - (row - 1) * width, 0, width); };
  // The cells laid over lose their underlays; a row that keeps one stays in use.
  std::vector<bool> keeps_underlay(kRows, false);
  std::erase_if(underlays_, [&](const auto& entry) {
    const int row = entry.first / kColumns;
    const int column = entry.first % kColumns;
    const bool laid_over = row >= 1 && column >= 1 && column < 1 + cells_in(row);
    if (!laid_over) keeps_underlay[row] = true;
    return laid_over;
  });
  for (int row = 1; row < kRows && cells_in(row) > 0; ++row) {
    const int index = row - 1;
    // A row without an entry is taken to have rain, so it is copied rather than lost.
    const bool has_rain = index >= Count(row_has_rain) || row_has_rain[index];
    if (!has_rain && (rows_in_use_.empty() || !rows_in_use_[row])) continue;
    RadarCode* const codes = Writable(row);
    std::copy_n(&cells[static_cast<std::size_t>(index) * width], cells_in(row), codes + 1);
    // Even after a clear row is copied in, codes may remain in column 0 or beyond the width, so
    // the whole row is searched before it is released.
    rows_in_use_[row] = has_rain || keeps_underlay[row] || FirstByteSet(codes, kColumns) != kColumns;
  }
}

// The range is clamped to the row and the result excludes its end: 0 0 5 0 7 0 gives 2 to 5. Zeros
// between the two set cells stay inside it.
RadarColumns ColumnsWithRain(std::span<const RadarCode> row, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, Count(row));
  if (first >= end) return {};
  const std::uint8_t* bytes = row.data() + first;
  const int count = end - first;
  const int from = FirstByteSet(bytes, count);
  if (from == count) return {};
  return {first + from, first + EndOfBytesSet(bytes, count)};
}

void CopyRadarLayer2ToLayer1() {
  SettleRadarLayers();
  weather_radar.layer1_uncopied = true;
}

// Settling first lets a copy asked for earlier take the old layer 2. The new cells are read from
// radar_delivery only at the next settling.
void IndexWeatherRadarGrid() {
  SettleRadarLayers();
  weather_radar.layer2_unlaid = true;
  if (weather_radar.wxr_callbk_flg == RadarDelivery::Stored) StartSweep();
  weather_radar.l2_wxr_sh_upd_cnt = 0;
}

// Layer 1 is copied before layer 2 is laid out, so it gets the earlier picture. The result tells
// whether a layout was waiting, even if the delivery's width made it do nothing; a copy alone
// returns false.
bool SettleRadarLayers() {
  WeatherRadar& radar = weather_radar;
  const bool laid_out = radar.layer2_unlaid;
  if (radar.layer1_uncopied) wxr_layer1_grid = wxr_layer2_grid;
  if (radar.layer2_unlaid) LayOutCells();
  radar.layer1_uncopied = radar.layer2_unlaid = false;
  return laid_out;
}

}  // namespace k40::deck
