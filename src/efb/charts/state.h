#pragma once

#include <optional>
#include <string>
#include <vector>

#include "displays/nd/map/projection.h"
#include "efb/state.h"
#include "route/procedures/chart_item.h"

namespace k40::deck {

inline constexpr int kChartsPerListPage = 10;

// One row of a chart list.
struct ChartFileEntry {
  std::string kind;  // "SID", "STAR" or the approach's type
  std::string name;
  std::string match_text;  // the name as titles and image files carry it; an approach's runway
  std::string runway;
  std::string image_file;   // the user's own chart, without its folder; empty for none
  int procedure_index = 0;  // among the airport's procedures of that kind, from 0
};

struct ApproachChartHeader {
  std::string atis;
  std::string approach;
  std::string ground;
  std::string clearance;
  std::string tower;
  double final_course = 0;  // magnetic
  double elevation_ft = 0;
  double localizer_mhz = 0;
  std::string map_altitude_text;
};

// What a chart page shows. An approach stays open for the display units while another chart is read.
struct OpenChart {
  ChartFileEntry entry;
  std::vector<ChartItem> items;
  std::optional<LatLon> center;  // picked by a tap
  std::optional<Point> release;  // a tap that the next frame is to centre on
};

// Shared by the three chart pages. A pan is the place on the canvas of the chart's centre.
struct ChartView {
  double efb_chart_scale = 0;         // the RANGE in use
  double efb_chart_scale_target = 0;  // 0 fits the procedure
  Point efb_chart_pan;
  Point efb_chart_pan_target;  // (0, 0) places it automatically
  bool efb_center_on_aircraft = false;
  MapProjection last_drawn;
};

struct EfbCharts {
  std::vector<ChartFileEntry> efb_departure_chart_files;
  std::vector<ChartFileEntry> efb_arrival_chart_files;  // STARs, then approaches
  ChartListKind efb_chart_list_kind = ChartListKind::None;
  int efb_chart_list_page = 1;

  OpenChart sid;
  OpenChart star;
  OpenChart approach;
  ApproachChartHeader efb_approach_header;
  ChartView view;
};
inline EfbCharts efb_charts;

inline const std::vector<ChartFileEntry>& ShownChartList() {
  return efb_charts.efb_chart_list_kind == ChartListKind::Departure ? efb_charts.efb_departure_chart_files
                                                                    : efb_charts.efb_arrival_chart_files;
}

inline bool IsChartPageShown() {
  return efb.efb_page == EfbPage::SidChart || efb.efb_page == EfbPage::StarChart ||
         efb.efb_page == EfbPage::ApproachChart;
}

}  // namespace k40::deck
