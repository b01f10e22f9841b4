#include <algorithm>
#include <map>

#include "common/config.h"
#include "core/state.h"
#include "displays/give_way.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/radar/cell_painter.h"
#include "displays/nd/radar/grid.h"
#include "displays/nd/radar/shaping.h"
#include "displays/nd/radar/weather_radar.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kOutlinesBelowNm = 40;
constexpr double kEverySecondRowFromNm = 160;
constexpr double kEverySecondColumnFromNm = 320;
constexpr double kCellOverlap = 0.5;  // canvas units, so that no seams show
constexpr int kRowsPerPart = 40;      // shaped, between which the simulation may come in

// The part of the grid that lies within the range.
struct CellWindow {
  explicit CellWindow(const NdMapView& view)
      : rows(std::min(radar_delivery.height, Truncate(view.range_nm * kRadarCellsPerNm))),
        track_column(radar_delivery.width / 2 + 1),
        first_column(track_column - rows),
        end_column(track_column + rows),
        row_step(view.range_nm >= kEverySecondRowFromNm ? 2 : 1),
        column_step(view.range_nm >= kEverySecondColumnFromNm ? 2 : 1),
        cell_size(view.projection.units_per_nm / kRadarCellsPerNm) {}

  Rect BoxOf(int row, int column, int end) const {
    return {(column - track_column) * cell_size, (2 - row - row_step) * cell_size,
            (end - column) * cell_size + kCellOverlap, row_step * cell_size + kCellOverlap};
  }

  // The first column of the window's steps at or after `column`.
  int StepFrom(int column) const {
    if (column <= first_column) return first_column;
    return first_column + (column - first_column + column_step - 1) / column_step * column_step;
  }

  int rows, track_column, first_column, end_column, row_step, column_step;
  double cell_size;
};

void RefineRow(const CellWindow& window, int row, bool shaping) {
  const RadarGrid::Row cells = wxr_layer2_grid.Codes(row);  // follows what shaping writes
  const RadarColumns rain = ColumnsWithRain(cells, window.first_column - 1, window.end_column + 1);
  if (rain.empty()) return;
  const auto has_rain = [&](int column) { return LevelOfCode(cells[column]) != Rain::None; };
  // A cell is looked at while it or a neighbour has rain; shaping and filling may carry rain to the right.
  int last = rain.end - 1;
  for (int column = window.StepFrom(rain.first - 1); column < window.end_column && column <= last + 1;
       column += window.column_step) {
    if (has_rain(column)) {
      if (shaping) ShapeRadarCell(wxr_layer2_grid, row, column);
    } else if (has_rain(column - 1) || has_rain(column + 1)) {
      FillRadarGap(wxr_layer2_grid, row, column);
    }
    if (has_rain(column + 1))
      last = std::max(last, column + 1);
    else if (has_rain(column))
      last = std::max(last, column);
  }
}

// A run of plain squares of one colour is one rectangle.
void DrawCells(Canvas& canvas, const RadarGrid& grid, const CellWindow& window, bool outlines) {
  const auto is_plain = [outlines](RadarCode code) { return !outlines || ShapeOfCode(code) == 0; };
  std::map<Rain, std::vector<Rect>> runs;
  std::vector<std::pair<Rect, RadarCell>> outlined;
  for (int row = 1; row < window.rows; row += window.row_step) {
    const RadarGrid::Row cells = grid.Codes(row);
    const RadarColumns rain = ColumnsWithRain(cells, window.first_column, window.end_column);
    for (int column = window.StepFrom(rain.first), end = 0; column < rain.end; column = end) {
      const RadarCode code = cells[column];
      const Rain level = LevelOfCode(code);
      end = column + window.column_step;
      if (level == Rain::None) continue;
      if (!is_plain(code)) {
        outlined.emplace_back(window.BoxOf(row, column, end), grid.At(row, column));
        continue;
      }
      while (end < window.end_column && LevelOfCode(cells[end]) == level && is_plain(cells[end]))
        end += window.column_step;
      runs[level].push_back(window.BoxOf(row, column, end));
    }
  }
  for (const auto& [level, boxes] : runs) canvas.FillRectangles(boxes, RainColor(level));
  for (const auto& [square, cell] : outlined) PaintRadarCell(canvas, square, cell);
}

// Between two angles of the sweep, which runs from 0 on the left to 180 on the right.
void DrawLayer(Canvas& canvas, const NdMapView& view, const RadarGrid& grid, double layer_track, int from, int to) {
  const double radius = !view.centred ? 300 : view.full_size ? 150 : 100;
  const auto scope = canvas.Save();
  canvas.Clip(Path().Pie(Rect::Around({}, radius), 180 + from, to - from));
  canvas.Rotate(layer_track - MapUpTrack());
  DrawCells(canvas, grid, CellWindow(view), view.range_nm < kOutlinesBelowNm);
}

bool IsShownOn(const NdMapView& view) {
  const WeatherRadar& radar = weather_radar;
  const bool on_this_display =
      config.DUWxrDisplay == 0 || config.DUWxrDisplay == static_cast<int>(module_state.display_being_drawn);
  return on_this_display && radar.radar_cell_count != 0 && radar.wxr_data_ready[view.side];
}

// One pass over the newest picture, false when the simulation laid it out anew between two bands of its rows: the pass
// is to begin again on the new one. Gaps go on being filled after the shaping has ended.
bool RefinedLayer2(const NdMapView& view) {
  const WeatherRadar& radar = weather_radar;
  if (!IsShownOn(view) || (radar.wxr_sweep_angle <= 0 && radar.l2_wxr_sh_upd_cnt >= kRadarShapingPasses)) return true;
  const CellWindow window(view);
  int& passes = weather_radar.l2_wxr_sh_upd_cnt;
  const bool shaping = passes < kRadarShapingPasses && ++passes < kRadarShapingPasses;
  for (int row = 1, in_band = 0; row < window.rows; row += window.row_step) {
    if (++in_band == kRowsPerPart) {
      in_band = 0;
      GiveWayBetweenParts();
      if (SettleRadarLayers()) return false;
    }
    RefineRow(window, row, shaping);
  }
  return true;
}

void RefineLayer2(const NdMapView& view) {
  while (!RefinedLayer2(view)) {
  }
}

}  // namespace

// Settling the layers and shaping the newest one take long, and drawing the older layer reads neither, so both come
// first and the simulation may come in between them and the cells. Should it have laid out the newest layer
// meanwhile, that layer is shaped again, and every cell is drawn as the simulation left the radar.
void DrawNdWeatherRadar(Canvas& canvas, const NdMapView& view) {
  SettleRadarLayers();
  GiveWayBetweenParts();
  SettleRadarLayers();
  RefineLayer2(view);
  GiveWayBetweenParts();
  if (SettleRadarLayers()) RefineLayer2(view);
  if (!IsShownOn(view)) return;

  const WeatherRadar& radar = weather_radar;
  const int sweep = radar.wxr_sweep_angle;
  if (!radar.wxr_first_sweep[view.side]) DrawLayer(canvas, view, wxr_layer1_grid, radar.l1_wxr_hdg, sweep, 180);
  if (sweep > 0) DrawLayer(canvas, view, wxr_layer2_grid, radar.l2_wxr_hdg, 0, sweep);
}

}  // namespace k40::deck
