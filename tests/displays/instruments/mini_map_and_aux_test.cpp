/*
 * Draws the small map at the captain's outboard unit into a recorded picture and checks its
 * labels, colours and pen strokes against flight, route and autopilot state that each test sets
 * directly. Every check draws afresh, so a change of state between two checks shows in the second.
 * The last test instead runs the started flight deck through events, switches and waiting.
 */
#include "common/flight_data.h"
#include "controls/state.h"
#include "displays/drawn_picture.h"
#include "displays/instruments/debug_page.h"
#include "displays/instruments/hud.h"
#include "displays/instruments/pfd.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/samples.h"
#include "displays/palette.h"
#include "fixture/flight_deck.h"
#include "route/state.h"

namespace k40::deck {
namespace {

class MiniMap : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    irs.left.aligned = true;
  }

  // Map and labels go onto one canvas, so a search covers both.
  static DrawnPicture Picture(DisplayUnit unit = DisplayUnit::CaptOutboard) {
    return DrawnPicture([unit](Canvas& canvas) {
      DrawPfdMiniMap(canvas, {unit, Half::Right}, false);
      DrawPfdMiniMapLabels(canvas, {unit, Half::Right}, false);
    });
  }
};

TEST_F(MiniMap, ShowsTheArcAheadOrOnlyItsFlag) {
  for (const char* label : {"27", "33", "3", "9"}) EXPECT_TRUE(Picture().Has(label)) << label;
  EXPECT_FALSE(Picture().Has("12"));
  irs.left.aligned = false;
  EXPECT_EQ(Picture().Labels().size(), 1U);
  EXPECT_EQ(Picture().Find("TRK").color, Amber());
}

TEST_F(MiniMap, LayersFollowTheGlareshieldOnTheOutboardUnit) {
  nd_settings.left.nd_terr_on = NdLayer::Glareshield;
  nd_settings.left.nd_tfc_on = NdLayer::Menu;
  flight.plane_alt = 10000;
  // The labels read in thousands of feet: 12500 gives 012, red at 2500 ft above the aircraft, and
  // 9400 gives 009, green at 600 ft below.
  minimap_terrain_points.points = {{.terralt = 12500}, {.terralt = 9400}};
  EXPECT_EQ(Picture().Find("012").color, (Color{241, 1, 1}));
  EXPECT_EQ(Picture().Find("009").color, Green());
  EXPECT_FALSE(Picture().Has("TCAS"));
  EXPECT_FALSE(Picture(DisplayUnit::CaptInboard).Has("TERR"));
}

TEST_F(MiniMap, EtaCarriesIntoTheNextDayAndNorthIs360) {
  route.active_route_legs.resize(2);
  route.active_route_legs[1].pos = {1, 0};  // 60 NM north
  route.stpos = 1;
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  flight.ground_speed = 372;  // 9.68 minutes
  flight.radio_altitude = flight.wind_speed = 15;
  flight.wind_direction = 0.3;
  nav_signals.adf.left.frequency_khz = 350.5;
  // 23:50 plus 9.68 minutes is 23:59.68, shown as 2359.6: tenths are cut, since rounding would
  // give 2359.7. A wind from 0.3 degrees reads 360, not 0.
  for (const char* text : {"2359.6", "   60.0", "360\xB0/ 15", "0350.5"}) EXPECT_TRUE(Picture().Has(text)) << text;
  flight.ground_speed = 143.8;  // 25.03 minutes
  EXPECT_TRUE(Picture().Has("0015.0"));

  // Index 40 lies past the two legs, so there is no waypoint to give a time for.
  route.stpos = route.bod_pos = 40;
  route.fms_fpln_active = RouteState::Active;
  EXPECT_TRUE(Picture().Has("------"));
  EXPECT_TRUE(DrawnPicture(DrawDebugPage).Has("bp=40/"));
}

// Referred to true north with no drift: the nose and a selected heading on the track stand at the top of the arc.
TEST_F(MiniMap, TheNoseAndTheHeadingBugKeepToOneReferenceUnderTrue) {
  heading_reference.hdg_ref_switch = false;
  flight.plane_hdg = flight.mag_track = 90;
  flight.plane_true_heading = flight.true_track = 105;
  flight.drift_angle = 0;
  // The bug is magnetic like the track of 90. Set against the true track of 105 without
  // conversion, it would stand 15 degrees left of the top.
  host_ap.ap_heading_bug = 90;
  constexpr Point kTop{373, 370 - 104};
  EXPECT_EQ(Picture().PenThrough({kTop, {kTop.x + 4, kTop.y - 8}, {kTop.x - 4, kTop.y - 8}}), Pen(White()));
  EXPECT_EQ(Picture().PenThrough({{kTop.x + 10, kTop.y}, {kTop.x + 10, kTop.y - 7}, {kTop.x, kTop.y}}), Pen(Magenta()));
}

// The glareshield shows north as 360, so the map's and the head-up display's selected heading must too.
TEST_F(MiniMap, SelectedHeadingOfNorthReads360) {
  const struct {
    double bug;
    const char* shown;
  } kCases[] = {{0, "360"}, {0.3, "360"}, {359.6, "360"}, {7.4, "007"}};
  for (const auto& c : kCases) {
    host_ap.ap_heading_bug = c.bug;
    EXPECT_EQ(Picture().Find(c.shown).color, Magenta()) << c.bug;
    EXPECT_TRUE(DrawnPicture(DrawHud).Has(c.shown)) << c.bug;
  }
}

TEST_F(FlightDeck, AuxiliaryDisplayShowsSquawkAndChronograph) {
  Start();
  // Each hexadecimal digit carries one digit of the code.
  Event(KeyEvent::PutSquawk, 0x7700);
  Set("ZX_MCP_Clock_L_Button", 1);
  Wait(64);
  EXPECT_TRUE(ShowsAll("du1", {"7700", "----------"}));
  // The clock moves on between looks, so the reading is awaited rather than checked at one
  // instant.
  EXPECT_TRUE(WaitUntil([this] { return Shows("du1", "01:05") ? true : false; }, 3));
}

}  // namespace
}  // namespace k40::deck
