#include <algorithm>
#include <cstdint>
#include <tuple>

#include "common/config.h"
#include "common/edge.h"
#include "common/flight_data.h"
#include "controls/state/radios.h"
#include "displays/nd/map/view.h"
#include "displays/nd/radar/grid.h"
#include "displays/nd/radar/weather_radar.h"
#include "platform/radar_source.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using Intensities = std::span<const std::uint8_t>;

constexpr int kRadarRangeMetres = 296320;  // 160 NM
constexpr double kTurbulenceMode = 1;
constexpr int kWholeCellShapes = 5;

Rain LevelOf(int raw) {
  const int echo = Truncate((raw / 4) * (1 + 0.25 * radar_controls.wxr_gain_value));
  if (radar_controls.wxr_mode_value == kTurbulenceMode && echo > 70) return Rain::Turbulent;
  if (echo > 52) return Rain::Heavy;
  if (echo >= 36) return Rain::Moderate;
  return echo >= (radar_controls.wxr_manual_mode ? 22 : 29) ? Rain::Light : Rain::None;
}

void DumpDelivery(int n, Intensities raw) {
  constexpr char kBanner[] = "****************** BEGIN LOG ***************\n";
  std::string log = Format("%sArraySize = %dX%d = [%d]\nx=%d,y=%d\nplane_lat=%.6f\nplane_lon=%.6f\n%s\n", kBanner,
                           2 * n, n, Count(raw), -n, 0, flight.plane_pos.lat, flight.plane_pos.lon, kBanner);
  std::string bytes;
  for (int i = 0; i < Count(raw); ++i) {
    log += Format("rawData[%d]=%-3d , x=%-3d,y=%-3d\n", i, raw[i], i % (2 * n) - n, -(i / (2 * n)));
    bytes += Format("%d\n", raw[i]);
  }
  std::ignore = SaveFile(RootPath("asnwxdata.txt"), log);
  std::ignore = SaveFile(RootPath("rawdata.txt"), bytes);
}

// Scattered, but the same for a cell each time, so that the picture does not shimmer.
std::uint8_t RaggedShape(std::size_t index) { return 1 + (index * 2654435761U >> 13) % kWholeCellShapes; }

// Of a picture larger than the grid, the middle of the nearest rows is kept.
void StoreDelivery(int n, Intensities raw) {
  SettleRadarLayers();  // layer 2 may wait to be laid out from the last delivery
  const std::size_t raw_width = n > 0 ? 2 * static_cast<std::size_t>(n) : 0;
  if (n <= 0 || raw.size() / raw_width < static_cast<std::size_t>(n)) n = 0;
  if (config.LogAsnWxr && n > 0) DumpDelivery(n, raw);
  // The code of each raw value, its outline apart.
  std::array<RadarCode, 256> codes;
  for (int value = 0; value < Count(codes); ++value) codes[value] = CodeOf(LevelOf(value), 0);

  RadarDeliveryCells& delivery = radar_delivery;
  const int width = 2 * std::min(n, kMostRadarRows);
  // Of the last delivery, only the rows that held rain need clearing, where the picture keeps its width.
  const std::size_t cells = static_cast<std::size_t>(width) * (width / 2);
  if (width != delivery.width || delivery.radar_cells.size() != cells || Count(delivery.row_has_rain) != width / 2) {
    delivery.radar_cells.assign(cells, 0);
    delivery.row_has_rain.assign(width / 2, false);
  }
  for (int row = 0; row < Count(delivery.row_has_rain); ++row) {
    if (delivery.row_has_rain[row]) std::fill_n(&delivery.radar_cells[static_cast<std::size_t>(row) * width], width, 0);
  }
  delivery.row_has_rain.assign(width / 2, false);
  delivery.height = width / 2;
  delivery.width = width;
  weather_radar.radar_cell_count = delivery.width * delivery.height;
  // Most of the sky is clear, and a clear echo stays clear at any gain: only the echoes between a row's first and last
  // are looked up.
  static_assert(CodeOf(Rain::None, 0) == 0, "a clear cell is a zero byte");
  for (int row = 0; row < delivery.height; ++row) {
    const std::size_t first = row * raw_width + (n - delivery.height);
    const std::span<const std::uint8_t> echoes = raw.subspan(first, delivery.width);
    const RadarColumns echoing = ColumnsWithRain(echoes, 0, delivery.width);
    RadarCode* const row_cells = delivery.radar_cells.data() + static_cast<std::size_t>(row) * delivery.width;
    RadarCode any = 0;
    // Without a branch, which the ragged edges of a storm would mislead: a clear cell stays 0.
    for (int column = echoing.first; column < echoing.end; ++column) {
      const RadarCode code = codes[echoes[column]];
      const RadarCode shape = RaggedShape(first + column) & -static_cast<RadarCode>(code != 0);
      row_cells[column] = code | shape;
      any |= code;
    }
    delivery.row_has_rain[row] = any != 0;
  }
  if (weather_radar.wxr_callbk_flg == RadarDelivery::None) weather_radar.wxr_callbk_flg = RadarDelivery::Stored;
  weather_radar.upd_wxr_hdg = MapUpTrack();
}

void RadarDataCallback(int n, Intensities raw) {
  edge.Enter("radar delivery", [&] { StoreDelivery(n, raw); });
}

}  // namespace

void RegisterRadarFeed(double heading_deg, double tilt_deg) {
  if (!host->weather_radar) return;
  host->weather_radar->Request(Truncate(heading_deg), kRadarRangeMetres, static_cast<float>(tilt_deg),
                               RadarDataCallback);
}

}  // namespace k40::deck
