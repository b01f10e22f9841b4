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
  const std::vector<RadarCell>& cells = radar_delivery.radar_cells;
  const int count = std::min({weather_radar.radar_cell_count, Count(cells), width * kMostRadarRows});
  for (int first = 0; first < count; first += width) {
    std::copy_n(&cells[first], std::min(width, count - first), &wxr_layer2_grid[1 + first / width][1]);
  }
}

void StartSweep() {
  weather_radar.wxr_sweep_angle = 1;
  weather_radar.wxr_sweep_dir = 1;
  for (const Side side : kSides) {
    if (!IsOn(nd_settings[side].nd_wxr_on) || weather_radar.wxr_data_ready[side]) continue;
    weather_radar.wxr_data_ready[side] = true;
    weather_radar.wxr_first_sweep[side] = true;
  }
  weather_radar.l2_wxr_hdg = weather_radar.upd_wxr_hdg;
  weather_radar.wxr_callbk_flg = RadarDelivery::Sweeping;
}

// A clear cell is all zero bytes, so a run of them is passed over 32 bytes at a time.
static_assert(sizeof(RadarCell) == 3 && static_cast<int>(Rain::None) == 0);

bool AnyByteSet(const std::uint8_t* bytes) {
  std::uint64_t words[4];
  std::memcpy(words, bytes, sizeof words);
  return (words[0] | words[1] | words[2] | words[3]) != 0;
}

int FirstByteSet(const std::uint8_t* bytes, int count) {
  int at = 0;
  while (at + 32 <= count && !AnyByteSet(bytes + at)) at += 32;
  while (at < count && bytes[at] == 0) ++at;
  return at;
}

int EndOfBytesSet(const std::uint8_t* bytes, int count) {
  int end = count;
  while (end >= 32 && !AnyByteSet(bytes + end - 32)) end -= 32;
  while (end > 0 && bytes[end - 1] == 0) --end;
  return end;
}

}  // namespace

RadarColumns ColumnsWithRain(const RadarGrid::value_type& row, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, Count(row));
  if (first >= end) return {};
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&row[first]);
  const int count = (end - first) * static_cast<int>(sizeof(RadarCell));
  const int from = FirstByteSet(bytes, count);
  if (from == count) return {};
  const int to = EndOfBytesSet(bytes, count);
  const int cell = static_cast<int>(sizeof(RadarCell));
  return {first + from / cell, first + (to + cell - 1) / cell};
}

void CopyRadarLayer2ToLayer1() { wxr_layer1_grid = wxr_layer2_grid; }

void IndexWeatherRadarGrid() {
  LayOutCells();
  if (weather_radar.wxr_callbk_flg == RadarDelivery::Stored) StartSweep();
  weather_radar.l2_wxr_sh_upd_cnt = 0;
}

}  // namespace k40::deck
