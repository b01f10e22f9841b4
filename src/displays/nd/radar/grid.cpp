#include "displays/nd/radar/grid.h"

#include <algorithm>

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

}  // namespace

void CopyRadarLayer2ToLayer1() { wxr_layer1_grid = wxr_layer2_grid; }

void IndexWeatherRadarGrid() {
  LayOutCells();
  if (weather_radar.wxr_callbk_flg == RadarDelivery::Stored) StartSweep();
  weather_radar.l2_wxr_sh_upd_cnt = 0;
}

}  // namespace k40::deck
