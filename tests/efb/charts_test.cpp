/*
 * Opens charts in the captain's flight bag by key and touch and checks the recorded drawing along
 * with the chart state behind it. Files that a test needs at start-up are written before Start;
 * ListCharts then sets the airports and OpenChartNamed picks a chart. Drawing also updates
 * view.last_drawn, the projection used to find where a fix or a touched point lies, so drawing has
 * to come before those lookups.
 */
#include "efb/charts.h"

#include "common/config.h"
#include "displays/units/state.h"
#include "efb/bag_pilot.h"
#include "efb/charts/state.h"
#include "efb/screen.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/procedures/reposition.h"
#include "route/runway_data.h"

namespace k40::deck {
namespace {

const std::string kChartFolder = "Veltrane/ZXK40/EFB/Charts/";

class Charts : public BagPilot {
 protected:
  const ChartView& view = efb_charts.view;

  // Draws the bag into the fixture's own canvas. The reference returned is to that canvas, so the
  // next call replaces what it shows.
  const Recording& Drawn() {
    canvas_.Begin({kEfbWidth, kEfbHeight});
    DrawEfb(canvas_, Side::Capt);
    return canvas_.recording();
  }

  // Whether a straight line joins two fixes of the chart.
  bool Joins(const OpenChart& chart, const std::string& from, const std::string& to) {
    const auto place = [&](const std::string& ident) {
      // The ident must be on the chart, as the search result is used without a check for the end.
      return view.last_drawn.Place(std::ranges::find(chart.items, ident, &ChartItem::ident)->position);
    };
    // Drawn() runs before place is used, so the projection matches the vertices being searched.
    const std::vector<Vertex>& vertices = Drawn().vertices;
    // Matches only a stroke that begins at the first fix and goes straight to the second, in that
    // direction. A line that merely continues through both fixes is not found.
    const Vertex line[] = {{place(from), Verb::Move}, {place(to), Verb::Line}};
    return !std::ranges::search(vertices, line).empty();
  }

 private:
  Canvas canvas_;
};

TEST_F(Charts, ApproachShowsItsOwnAirportsDataOnly) {
  // Written before Start so that the deck loads it. The ATI row has no frequency, hence the empty
  // atis below, and the KPDX chart must not take over the KSEA tower frequency.
  PutNavdata("aptcomms.txt", "KSEA twr 119.90\n; remark\nKSEA ATI\nKSEA GND 121.70\nKSFO APP 135.65\n");
  Start();
  ListCharts("", "KSEA");
  OpenChartNamed("ILS RWY 16L");
  EXPECT_TRUE(ShowsAll(kBag, {"KSEA , ", "ILS RWY 16L", "KINGS (IAF)", "UNION (FAF)", "2400'", "121.70", "483 (0)"}));
  EXPECT_EQ(FindText(kBag, "119.90").value().at, Point(158, 35));
  EXPECT_EQ(efb_charts.efb_approach_header.atis, "");
  EXPECT_FALSE(Shows(kBag, "COMMN")) << "the missed approach is left out";
  EXPECT_TRUE(Joins(efb_charts.approach, "UNION", "RW16L"));
  EXPECT_FALSE(Joins(efb_charts.approach, "JEFFR", "BOTHL"));

  ListCharts("", "KPDX");
  // Listing another airport's charts drops the open approach, so nothing of KSEA can carry over
  // into the next one.
  EXPECT_FALSE(IsApproachChartReady());
  OpenChartNamed("ILS RWY 28L");
  EXPECT_FALSE(Shows(kBag, "119.90"));
  EXPECT_NEAR(efb_charts.efb_approach_header.final_course, 281, 5);
  Press(kBack);
  EXPECT_TRUE(Shows(kBag, "CHART CLIP"));
}

TEST_F(Charts, TransitionsBranchFromTheCommonRouteAndNothingIsWrittenBack) {
  Start();
  // Copies taken before any chart opens. Charts are built from procedures of their own, and the
  // active route and runway data must come out unchanged.
  const RouteLegs legs_before = route.active_route_legs;
  const std::string runway_data_before = runway_data.rwy_data_icao;
  ListCharts("KSEA", "KSEA");
  OpenChartNamed("SID PUGET1");
  EXPECT_TRUE(ShowsAll(kBag, {"PUGET1 SID", "DASHP", "3000", "OLYMPIA"}));
  EXPECT_TRUE(Joins(efb_charts.sid, "PUYAL", "ALDER"));
  // Where one transition ends and the next begins there must be no line, though the fixes may
  // follow each other in the data.
  EXPECT_FALSE(Joins(efb_charts.sid, "ALDER", "NISQA"));
  EXPECT_FALSE(Joins(efb_charts.sid, "OLM", "ORTNG"));

  Press(kBack);
  OpenChartNamed("STAR SOUND1");
  EXPECT_TRUE(Joins(efb_charts.star, "ALDER", "FOXIS"));
  EXPECT_TRUE(Joins(efb_charts.star, "SHELT", "FOXIS"));
  EXPECT_FALSE(Joins(efb_charts.star, "ALDER", "HQM"));
  EXPECT_TRUE(ShowsAll(kBag, {"14000", "11000"})) << "both limits of a window";

  EXPECT_EQ(route.active_route_legs, legs_before);
  EXPECT_EQ(runway_data.rwy_data_icao, runway_data_before);
  // Compared with a fresh read of the airport, to show that opening charts did not alter the
  // loaded runways.
  EXPECT_EQ(airports.efb_arrival_airport.runways.back().pos, ReadAirport("KSEA")->runways.back().pos);

  ListCharts("KSEA", "KPDX");
  OpenChartNamed("STAR GORGE1");
  EXPECT_LT(view.efb_chart_pan.y, 370) << "the airport of a tall arrival stays in the plan view";
}

TEST_F(Charts, ZoomPanAndCentre) {
  Start();
  ListCharts("", "KSEA");
  OpenChartNamed("ILS RWY 16L");
  EXPECT_TRUE(Shows(kBag, "15.0"));
  Press(kZoomOut);
  EXPECT_TRUE(Shows(kBag, "16.0"));
  // Back to a range of 15, which the distances below depend on.
  Press(kZoomIn);

  const Point pan = view.efb_chart_pan;
  const LatLon threshold = view.last_drawn.reference;
  Press(kRightArrow);
  EXPECT_EQ(view.efb_chart_pan, pan - Point(5, 0));
  pilot().Drag(kBag, OnBezel(100, 200), OnBezel(180, 120));  // the first eighth only starts the drag
  // The drag covers (80, -80). Its first eighth, (10, -10), is lost, leaving (70, -70); with the 5
  // taken off by the arrow, that gives (65, -70).
  EXPECT_EQ(view.efb_chart_pan, pan + Point(65, -70));
  EXPECT_EQ(view.last_drawn.reference, threshold) << "a drag is no tap";

  // At this range 10 units make a mile, so 50 to the left is 5 NM due west. The tapped place
  // becomes the new reference, and the pan returns to (170, 220).
  Touch(view.efb_chart_pan.x - 50, view.efb_chart_pan.y);
  EXPECT_NEAR(DistanceNm(threshold, view.last_drawn.reference), 5, 0.01);
  EXPECT_NEAR(TrueCourse(threshold, view.last_drawn.reference), 270, 0.1);
  EXPECT_EQ(view.efb_chart_pan, Point(170, 220));

  PutInFlight({47.8, -122.3}, 4000, 180, 180);
  // This touch centres the chart on the aircraft.
  Touch(10, 380);
  EXPECT_NEAR(view.last_drawn.reference.lat, 47.8, 0.001);
  // 100 units above the centre at (170, 220), so 10 NM north, or 10/60 of a degree of latitude.
  Touch(170, 120);
  EXPECT_NEAR(view.last_drawn.reference.lat, 47.8 + 10.0 / 60, 0.001) << "ten miles north of the aircraft";

  Set("ZX_EFB_L_XFR_Button", 1);
  Wait(2);
  EXPECT_EQ(ColorOf(kBag, "RANGE"), (Color{255, 255, 255}));
  Press(kXfr);
  EXPECT_EQ(ColorOf(kBag, "RANGE"), (Color{1, 1, 1}));
}

TEST(ChartZoom, StepsWithTheRangeAndStopsAtBothEnds) {
  const struct {
    double range, in, out;
  } kCases[] = {{2, 0, 3}, {50, 49, 55}, {55, 50, 60}, {100, 95, 110}, {110, 100, 120}, {600, 590, 0}};
  for (const auto& [range, in, out] : kCases) {
    for (const auto& [zoom, wanted] : {std::pair{&EfbChartZoomIn, in}, std::pair{&EfbChartZoomOut, out}}) {
      efb_charts.view = {};
      efb_charts.view.efb_chart_scale = range;
      zoom();
      EXPECT_EQ(efb_charts.view.efb_chart_scale_target, wanted) << range;
    }
  }
}

TEST_F(Charts, UserImagesAreAttachedByNameAndBadOnesLeaveThePaper) {
  const std::string png = FileText(kChartFolder + "KSFO_STAR_DELTA1.png");
  // The number may be left off and the extension may be in capitals: this file serves PUGET1. Of
  // the names below, SIDS and the tif are not taken.
  PutFile(kChartFolder + "KSEA_SID_PUGET.PNG", png);
  for (const char* name : {"KSEA-SID-VASHN1.jpeg", "KSEA_SIDS_RAINR1.png", "KSEA_SID_ELIOT1.tif",
                           "KSFO_APP_RNV_28L.bmp", "KSFO_APP_VOR_19L.png"}) {
    PutFile(kChartFolder + name, "not a picture");
  }
  Start();
  ListCharts("KSEA", "KSFO");
  std::vector<std::string> illustrated;
  for (const auto& list : {efb_charts.efb_departure_chart_files, efb_charts.efb_arrival_chart_files}) {
    for (const ChartFileEntry& entry : list) {
      if (!entry.image_file.empty()) illustrated.push_back(entry.kind + " " + entry.match_text);
    }
  }
  // Attachment goes by name alone, so VASHN1 is listed although its file is no picture. The 28L
  // image serves both the ILS and the LOC of that runway.
  EXPECT_THAT(illustrated, testing::ElementsAre("SID PUGET1", "SID VASHN1", "STAR DELTA1", "ILS 28L", "LOC 28L"));

  OpenChartNamed("SID PUGET1");
  Wait(1);
  const auto picture = Drawn().pictures.at(0);
  Wait(1);
  // The same picture must come back after more frames, which shows that it was not decoded again.
  EXPECT_EQ(Drawn().pictures.at(0), picture) << "decoded once";
  Press(kBack);
  OpenChartNamed("SID VASHN1");
  Wait(1);
  // A file that can't be decoded leaves blank paper; the drawn chart does not step in for it.
  EXPECT_TRUE(Drawn().pictures.empty() && Drawn().texts.empty());
}

TEST_F(Charts, TheClipStandsForEverySidAndIsReadAgainWithEachChoice) {
  Configure("chart_source=2");
  Start();
  ListCharts("KSEA", "KPDX");
  OpenChartNamed("SID PUGET1");
  // The clip arrives while a chart is already open and so stays unseen until the next choice. It
  // holds PNG data under a jpg name.
  PutFile(kChartFolder + "collage.jpg", FileText(kChartFolder + "KSFO_STAR_DELTA1.png"));
  Wait(1);
  EXPECT_TRUE(Drawn().pictures.empty());
  Press(kBack);
  OpenChartNamed("STAR GORGE1");
  Wait(1);
  EXPECT_EQ(Drawn().pictures.size(), 1u);
  Press(kBack);
  OpenChartNamed("ILS RWY 28L");
  // Approaches are still drawn from data, even with the clip in place.
  EXPECT_TRUE(Shows(kBag, "(FAF)"));
}

TEST_F(Charts, RepositionOpensItsApproachWhichADisplayUnitKeeps) {
  Start();
  approach_reposition.reposition_icao = "KPDX";
  approach_reposition.reposition_approach_rows = {{"VIS", "28R"}, {"NDB", "28R"}};
  // Rows count from 1. Row 1, the visual approach, opens no chart and leaves the list on screen;
  // row 2, the NDB, goes straight to its chart.
  approach_reposition.reposition_appr_row = 1;
  ReloadEfbArrivalCharts();
  EXPECT_EQ(efb.efb_page, EfbPage::ChartList);
  approach_reposition.reposition_appr_row = 2;
  ReloadEfbArrivalCharts();
  EXPECT_EQ(efb.efb_page, EfbPage::ApproachChart);
  EXPECT_EQ(efb_charts.efb_chart_list_page, 2);

  display_units.du_capt_inb_mode = kEfbChartContent;
  ListCharts("KSEA", "KPDX");
  OpenChartNamed("SID PUGET1");
  // The bag has moved on to a SID, but the display unit still shows the approach.
  EXPECT_TRUE(Shows("du2", "NDB RWY 28R"));
  Press(kMenu);
  Press(EfbKey::L3);
  Press(kBack);
  EXPECT_TRUE(Shows(kBag, "MAIN MENU"));
}

}  // namespace
}  // namespace k40::deck
