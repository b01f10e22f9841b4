/*
 * Checks power, brightness, flight initialization and the chart list by pressing keys on the
 * captain's flight bag and reading the text on it. Some state is common to both bags, so a few
 * checks read the first officer's screen after a press on the captain's side.
 */
#include "controls/state/electrical.h"
#include "efb/bag_pilot.h"
#include "efb/charts/state.h"
#include "efb/screen.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using EfbMenus = BagPilot;

TEST_F(EfbMenus, NeedMainBusPowerAndTheirOwnSwitch) {
  Start();
  for (const int level : {179, 180}) {
    // The screen lights from level 180. It is drawn directly here, so no simulation frame comes
    // between setting the level and taking the picture.
    electrical.power_level = level;
    Canvas canvas;
    canvas.Begin({kEfbWidth, kEfbHeight});
    DrawEfb(canvas, Side::Capt);
    EXPECT_EQ(canvas.recording().texts.empty(), level == 179);
  }
  Wait(1);
  Press(kPower);
  Press(EfbKey::L3);
  EXPECT_FALSE(Shows(kBag, "MAIN MENU"));
  EXPECT_TRUE(Shows("efb_fo", "MAIN MENU"));
  Press(kPower);
  EXPECT_TRUE(Shows(kBag, "MAIN MENU")) << "the key pressed meanwhile is dropped";

  for (int step = 0; step < 12; ++step) Click(kBag, 20, 40);
  RightClick(kBag, 20, 40);
  // About a tenth of the full white (222, 230, 233). The clicks were on the captain's bag, so this
  // also shows that brightness is shared.
  EXPECT_EQ(ColorOf("efb_fo", "MAIN MENU"), (Color{22, 23, 23}));
}

TEST_F(EfbMenus, InitializeFlightTakesAirportsAndWholeRunwaysFromTheRoute) {
  Start();
  route.route_origin = "KSEA";
  route.modified_destination = "KPDX";  // not executed yet
  selection.fms_dep_rwy = "16L";
  selection.fms_arr_rwy = "28R";
  Touch(300, 425);
  EXPECT_TRUE(Shows(kBag, "CLOSE FLIGHT"));
  EXPECT_EQ(efb.efb_chart_destination, "KPDX");
  EXPECT_EQ(efb_landing.efb_ldg_airport, "KPDX");
  EXPECT_NEAR(efb_takeoff.efb_to_runway_course, 161, 3);
  EXPECT_NEAR(efb_landing.efb_ldg_runway_course, 281, 5);
  EXPECT_GT(efb_landing.efb_ldg_lda, 7000);
  EXPECT_NEAR(efb_takeoff.efb_to_weight, Get("sim.gross_weight"), 100);

  Press(EfbKey::R8);
  EXPECT_TRUE(Shows(kBag, "INITIALIZE FLIGHT"));
  // Closing the flight clears the chart airports but leaves the performance form filled in.
  EXPECT_EQ(efb.efb_chart_origin, "");
  EXPECT_EQ(efb_takeoff.efb_to_airport, "KSEA");
}

TEST_F(EfbMenus, ChartListShowsEachAirportAndPagesRound) {
  Start();
  ListCharts("KSEA", "KPDX");
  EXPECT_TRUE(ShowsAll(kBag, {"CHART CLIP", "ZXK40 OTF", "(KSEA)", "SID PUGET1", "1 / 1"}));
  Touch(170, 390);
  EXPECT_TRUE(ShowsAll(kBag, {"(KPDX)", "STAR GORGE1", "ILS RWY 28L", "1 / 2"}));
  // Paging wraps: up from the first page leads to the last, and down from there to the first.
  Press(kPageUp);
  EXPECT_TRUE(ShowsAll(kBag, {"NDB RWY 28R", "2 / 2"}));
  Press(EfbKey::R2);
  EXPECT_EQ(efb.efb_page, EfbPage::ChartList) << "an empty row opens nothing";
  Press(kPageDown);
  EXPECT_TRUE(Shows(kBag, "1 / 2"));

  ListCharts("XXXX", "KSEA");
  EXPECT_FALSE(Shows(kBag, "SID")) << "an unknown airport has no charts";
  // Exactly ten must give one page and not an empty second one.
  efb_charts.efb_arrival_chart_files.resize(10);
  Touch(170, 390);
  EXPECT_TRUE(ShowsAll(kBag, {"GPS RWY 16L", "1 / 1"})) << "ten charts fill one page";
  Press(kBack);
  EXPECT_TRUE(ShowsAll(kBag, {"ROUTE SETUP", "XXXX", "KSEA"}));
}

}  // namespace
}  // namespace k40::deck
