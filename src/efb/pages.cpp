/*
 * Maps the current page to its draw and touch routines through one table. The lookup reads
 * efb.efb_page on each call, so a page change takes effect at the next call.
 */
#include "efb/pages.h"

#include <algorithm>

namespace k40::deck {
namespace {

// A page missing here yields null from CurrentEfbPage. The three chart pages share one touch
// routine, and the order of rows has no effect as long as each page appears once.
constexpr EfbPageRoutines kPages[] = {
    {EfbPage::MainMenu, DrawEfbMainMenu, OnMainMenuTouch},
    {EfbPage::TerminalCharts, DrawEfbTerminalChartsPage, OnTerminalChartsTouch},
    {EfbPage::SidChart, DrawSidChart, OnChartTouch},
    {EfbPage::StarChart, DrawStarChart, OnChartTouch},
    {EfbPage::ApproachChart, DrawApproachChart, OnChartTouch},
    {EfbPage::ChartList, DrawEfbChartListPage, OnChartListTouch},
    {EfbPage::Takeoff, DrawEfbTakeoffPage, OnTakeoffPageTouch},
    {EfbPage::Landing, DrawEfbLandingPage, OnLandingPageTouch},
    {EfbPage::AirportSearch, DrawArptSearchPage, OnArptSearchTouch},
    {EfbPage::OutputPopup, DrawEfbOutputPopup, OnOutputPopupTouch},
    {EfbPage::Dispatch, DrawDispatchPage, OnDispatchPageTouch},
};

}  // namespace

const EfbPageRoutines* CurrentEfbPage() {
  const auto* routines = std::ranges::find(kPages, efb.efb_page, &EfbPageRoutines::page);
  return routines != std::end(kPages) ? routines : nullptr;
}

}  // namespace k40::deck
