/*
 * Takes the flight bag from a pair of airports to an open chart. Opening a list loads the airports
 * and lists their charts; opening a row builds the chart's items and hands them to the page that
 * shows them. Rows hold indexes into the loaded airports' procedures, so airports and lists have
 * to be renewed together.
 */
#include "efb/charts/selection.h"

#include <algorithm>

#include "efb/charts.h"
#include "efb/charts/chart_files.h"
#include "efb/charts/items.h"
#include "efb/charts/state.h"
#include "efb/pictures.h"
#include "navdata/airports.h"
#include "route/procedures/reposition.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// The picture goes first, because its path comes from the entry that is then cleared.
void CloseChart(OpenChart& chart) {
  ForgetEfbPicture(ChartImagePath(chart.entry.image_file));
  chart = {};
}

// An unknown airport has no charts, not those of the airport before it.
void LoadChartAirports() {
  const std::string& destination = efb.efb_chart_destination;
  if (!LoadDepartureAirportEfb(efb.efb_chart_origin)) airports.efb_departure_airport = {};
  if (destination.empty()) return;
  // Must come before the load, which replaces the airport compared here. For an unchanged
  // destination the approach stays open.
  if (destination != airports.efb_arrival_airport.icao) CloseChart(efb_charts.approach);
  LoadAirportAdditionalInfo(destination);
  if (!LoadArrivalAirportEfb(destination)) airports.efb_arrival_airport = {};
}

void ShowChart(EfbPage page, OpenChart& chart, const ChartFileEntry& entry, std::vector<ChartItem> items) {
  CloseChart(chart);
  ForgetEfbPicture(ChartImagePath(kChartClipFile));  // the user may have put another in its place
  chart.entry = entry;
  chart.items = std::move(items);
  efb.efb_page = page;

  // The three pages share this view, so a new chart would otherwise inherit the last one's zoom
  // and pan. Zero targets ask for the automatic fit and placing.
  ChartView& view = efb_charts.view;
  view.efb_center_on_aircraft = false;
  view.efb_chart_scale_target = 0;
  view.efb_chart_pan_target = {};
}

}  // namespace

void OpenChartList(ChartListKind kind) {
  LoadChartAirports();
  ListChartFiles();
  efb.efb_page = EfbPage::ChartList;
  efb_charts.efb_chart_list_kind = kind;
  efb_charts.efb_chart_list_page = 1;
}

void OpenSelectedChart(int index) {
  if (!HasIndex(ShownChartList(), index)) return;
  const ChartFileEntry& entry = ShownChartList()[index];

  if (efb_charts.efb_chart_list_kind == ChartListKind::Departure) {
    const DepartureAirport& origin = airports.efb_departure_airport;
    LoadAirportAdditionalInfo(origin.icao);
    return ShowChart(EfbPage::SidChart, efb_charts.sid, entry,
                     BuildSidChartItems(origin.sids.at(entry.procedure_index)));
  }
  const ArrivalAirport& destination = airports.efb_arrival_airport;
  LoadAirportAdditionalInfo(destination.icao);
  // The arrival list starts with the STARs, so their rows are also their indexes. With 4 STARs,
  // row 3 is stars[3] and row 4 is the first approach, found by its procedure_index.
  if (index < Count(destination.stars)) {
    return ShowChart(EfbPage::StarChart, efb_charts.star, entry, BuildStarChartItems(destination.stars[index]));
  }
  const Procedure& approach = destination.approaches.at(entry.procedure_index);
  efb_charts.efb_approach_header = BuildApproachChartHeader(destination, approach);
  ShowChart(EfbPage::ApproachChart, efb_charts.approach, entry, BuildApproachChartItems(approach));
}

void ReloadEfbArrivalCharts() {
  efb.efb_chart_destination = approach_reposition.reposition_icao;
  OpenChartList(ChartListKind::Arrival);

  const ListRow* row = Numbered(approach_reposition.reposition_approach_rows, approach_reposition.reposition_appr_row);
  // With no approach row chosen, or none that matches below, the arrival list stays on its first
  // page.
  if (!row) return;
  const std::vector<ChartFileEntry>& list = efb_charts.efb_arrival_chart_files;
  for (int index = 0; index < Count(list); ++index) {
    if (list[index].kind != row->text || list[index].runway != row->detail) continue;
    // Pages count from 1: index 23 is on page 23 / 10 + 1 = 3.
    efb_charts.efb_chart_list_page = index / kChartsPerListPage + 1;
    return OpenSelectedChart(index);
  }
}

bool IsApproachChartReady() { return !efb_charts.approach.items.empty(); }

}  // namespace k40::deck
