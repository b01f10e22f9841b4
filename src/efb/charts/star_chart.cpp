/*
 * Draws the STAR page: the airport's ident, the labelled fixes and the legs that join them. Legs
 * are worked out from neighbouring items alone, so the result rests on the order of the items,
 * enroute transitions before the common route and runway transitions last.
 */
#include <algorithm>

#include "efb/charts/chart_page.h"
#include "efb/pages.h"
#include "navdata/airports.h"

namespace k40::deck {
namespace {

bool ServesAllRunways(const ChartItem& item) { return item.runway == "---"; }

// The items are the enroute transitions, then the common route, then the runway transitions.
void DrawStarLegs(const ChartPlan& plan, const std::vector<ChartItem>& items) {
  if (items.empty()) return;
  const auto first_common = std::ranges::find(items, "", &ChartItem::transition);
  const auto first_for_runway = std::ranges::find_if_not(items, ServesAllRunways);

  for (auto item = items.begin() + 1; item != items.end(); ++item) {
    const ChartItem& before = item[-1];
    // A finished transition is joined to the start of the common route. With transitions at 0-1
    // and 2-3 and the common route from 4, item 2 causes the line from 1 to 4, and item 4 itself
    // joins 3 to 4 below.
    if (first_common != items.end() && item < first_common && item->transition != before.transition) {
      plan.Leg(plan.Place(before), plan.Place(*first_common));
    } else if (ServesAllRunways(before) || item->runway == before.runway) {
      plan.Leg(plan.Place(before), plan.Place(*item));
    } else if (first_for_runway != items.begin()) {
      // A further runway branches off again from the last item before the first runway transition.
      // If there is no such item, no line is drawn.
      plan.Leg(plan.Place(first_for_runway[-1]), plan.Place(*item));
    }
  }
}

void DrawStar(const ChartPlan& plan) {
  const Airport& destination = airports.efb_arrival_airport;
  plan.canvas.Text(destination.icao, plan.map.Place(destination.pos) + Point{-7, 7}, ChartFont(9));
  for (const ChartItem& item : efb_charts.star.items) {
    const Point at = plan.Place(item);
    plan.FixName(item.ident, at, 9);
    plan.NavaidLabel(item, at);
    plan.Altitude(item, at);
    DrawChartFixOutline(plan.canvas, at);
  }
  DrawStarLegs(plan, efb_charts.star.items);
}

}  // namespace

void DrawStarChart(const EfbFrame& frame) {
  const ChartLayout& layout = ChartLayoutOf(EfbPage::StarChart);
  const Airport& destination = airports.efb_arrival_airport;
  if (!BeginChartPage(frame, layout) || destination.icao.empty()) return;
  DrawChartPlanView(frame.canvas, layout,
                    {destination, layout.chart.entry.match_text + " STAR", destination.pos, DrawStar});
  EndChartPage(frame);
}

}  // namespace k40::deck
