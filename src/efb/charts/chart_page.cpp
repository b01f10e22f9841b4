/*
 * Provides the steps that chart pages share: the paper or a picture, the plan view and the closing
 * button. BeginChartPage comes first, and its false result tells the page to draw no more, because
 * a picture takes the chart's place. The plan view brings the zoom and pan up to date before it
 * draws its layers.
 */
#include "efb/charts/chart_page.h"

#include <utility>

#include "efb/charts/chart_files.h"
#include "efb/pictures.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Rect kImageBox{0, 0, 330, 440};
constexpr Color kButtonBlue{0, 0, 250};

void DrawChartImage(Canvas& canvas, std::string_view file_name) {
  // If no picture is obtained, nothing is drawn and the paper stays blank.
  if (auto picture = EfbPicture(ChartImagePath(file_name))) canvas.Image(std::move(picture), kImageBox);
}

}  // namespace

bool BeginChartPage(const EfbFrame& frame, const ChartLayout& layout) {
  frame.canvas.FillRectangle({0, 0, kEfbWidth, kEfbHeight}, ChartPaper());
  // A display unit shows the approach whatever page the flight bags are on, and must not take that page's back key.
  if (efb.efb_page == layout.page) TakeEfbRedirect(EfbPage::ChartList);

  // The approach page is left out here and goes on to its own image or drawing.
  if (config.chart_source == ChartSource::ChartClip && layout.page != EfbPage::ApproachChart) {
    DrawChartImage(frame.canvas, kChartClipFile);
    return false;
  }
  if (const std::string& image_file = layout.chart.entry.image_file; !image_file.empty()) {
    DrawChartImage(frame.canvas, image_file);
    DimEfbPicture(frame.canvas, kImageBox);
    return false;
  }
  return true;
}

void DrawChartPlanView(Canvas& canvas, const ChartLayout& layout, const ChartContent& content) {
  canvas.Text(content.airport.icao + " , " + content.airport.name, layout.airport_title, ChartFont(8));
  canvas.Text(content.title, layout.procedure_title, ChartFont(10));
  canvas.Rectangle(layout.plan, ChartInk());

  const ChartView view = UpdateChartView(layout, content.default_centre);
  canvas.Text("RANGE", layout.range_readout, ChartFont(11));
  canvas.Text(Format("%.1f", view.efb_chart_scale), layout.range_readout + Point{0, 10}, ChartFont(11));

  const auto scope = canvas.Save();
  // Titles and readout are drawn before this in page coordinates. From here on the map is shifted
  // by the pan and cut off at the plan's frame.
  canvas.Clip(layout.plan);
  canvas.Translate(view.efb_chart_pan);
  const ChartPlan plan{canvas, view.last_drawn};
  DrawRunwayDiagram(plan, content.airport);
  DrawChartLandmarks(plan);
  content.draw_procedure(plan);
  DrawChartRouteOverlay(plan);
  // Drawn last, so that no other layer covers the aircraft.
  DrawChartAircraft(plan);
}

void EndChartPage(const EfbFrame& frame) {
  constexpr Rect kButton{0, 370, 50, 20};
  frame.canvas.FillRectangle(kButton, efb_charts.view.efb_center_on_aircraft ? ChartGreen() : EfbDimmed(kButtonBlue));
  frame.canvas.Text("Center On\nAircraft", {1, 371}, ChartFont(8, ChartPaper()));
  frame.TouchOutline(kButton, kCenterOnAircraftBand);

  // Reading the flag also clears it, so one press switches once and not again on the next frame.
  if (std::exchange(efb.efb_xfr_pressed, false)) config.EfbNiteChart = !config.EfbNiteChart;
}

}  // namespace k40::deck
