#include "cdu/cdu_fixture.h"
#include "cdu/navigation_state.h"
#include "common/config.h"
#include "controls/state/autoflight.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using testing::ElementsAre;
using testing::HasSubstr;
using NavigationPages = CduTest;

TEST_F(NavigationPages, ProgressEstimatesTheWaypointsAhead) {
  ActivateRoute();
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  lnav.dist_to_active_wpt = 16;
  progress.dist_to_dest = 151;
  predictions.route_avg_ground_speed = 300;
  flight.ground_speed = 300;  // and no waypoint ahead expects another
  Open(CduPageId::Progress);
  EXPECT_EQ(ColorOf("AAAAA"), Magenta());
  for (const char* text : {"2353Z", "BBBBB", "  31", "2356Z", "ZZBB", " 151", "0020Z"})
    EXPECT_TRUE(Shows(text)) << text;

  route.active_route_legs.insert(route.active_route_legs.begin() + 2, DiscontinuityLeg());
  Draw();
  EXPECT_TRUE(Shows("BBBBB") && Shows("  31"));
}

// 300 NM at 300 kt is an hour on the host's clock, which runs at the rate of time; the crew waits that hour divided by
// the rate, whatever the rate.
TEST_F(NavigationPages, ProgressTimeEnRouteIsTheRealTimeToGoAtEveryRate) {
  ActivateRoute();
  config.DisplayProgETE = true;
  flight.ground_speed = predictions.route_avg_ground_speed = 300;
  vnav.toc = vnav.tod = true;
  progress.dist_to_dest = 300;
  sim_clock.zulu_hour = 23;
  sim_clock.zulu_minute = 50;
  const struct {
    double rate;
    const char* ete;
    Color color;
  } rates[] = {
      {0.25, "(04:00)", Cyan()}, {0.5, "(02:00)", Cyan()}, {1, "01:00", White()},
      {2, "(00:30)", Amber()},   {4, "(00:15)", Amber()},  {16, "(00:04)", Amber()},  // 3.75 minutes
  };
  Open(CduPageId::Progress);
  for (const auto& at : rates) {
    SCOPED_TRACE(at.rate);
    sim_clock.frame.rate = at.rate;
    Draw();
    EXPECT_EQ(ColorOf(at.ete), at.color);
    EXPECT_TRUE(Shows("0050Z")) << "the destination's ETA is the same hour on";
  }

  // Standing still, the top of descent comes at the cruise speed.
  vnav.tod = false;
  flight.ground_speed = 0;
  progress.dist_to_tod = 120;
  predictions.cruise_tas_estimate = 480;
  Draw();
  EXPECT_TRUE(Shows("  0005Z/120"));
}

// The ETE walks the way ahead as the ETA does: at 400 kt to the top of descent 200 NM on, and on at that speed for want
// of a slower waypoint, 45 minutes; a mean of the phases' estimates, the descent's 300 kt among them, would make 49.
TEST_F(NavigationPages, ProgressTimeEnRouteAgreesWithTheDestinationEta) {
  ActivateRoute();
  config.DisplayProgETE = true;
  flight.ground_speed = predictions.route_avg_ground_speed = 400;
  vnav.toc = true;
  vnav.tod = false;
  progress.dist_to_tod = 200;
  progress.dist_to_dest = 300;
  predictions.cruise_tas_estimate = 400;
  predictions.cruise_avg_wind = 0;
  predictions.descent_tas_estimate = 300;
  predictions.descent_avg_wind = 0;
  sim_clock.zulu_hour = 12;
  sim_clock.zulu_minute = 0;
  Open(CduPageId::Progress);
  EXPECT_TRUE(Shows("00:45"));
  EXPECT_TRUE(Shows("1245Z"));
}

// VNAV's speed is the one that it has the autothrottle fly, within the flaps' limit, not the phase's economy speed.
TEST_F(NavigationPages, ProgressShowsTheSpeedFlownAndTheTrueSideOfTheTrack) {
  autoflight.ap_vert_mode = VertMode::VnavSpd;
  vnav.vnav_spd_mode = VnavSpeedMode::Knots;
  vnav.vnav_target_speed = 250;
  host_ap.ap_spdbug = 200;
  Open(CduPageId::Progress);
  EXPECT_TRUE(Shows("ECON SPD") && Shows("200"));
  autoflight.zx_spd_intv_active = true;
  host_ap.ap_spdbug = 220;
  Draw();
  EXPECT_TRUE(Shows("MCP SPD") && Shows("220"));

  autoflight.zx_spd_intv_active = false;
  vnav.vnav_spd_mode = VnavSpeedMode::Mach;
  autoflight.vnav_spd = 0.82;
  autoflight.at_mode = AtMode::Mach;
  Draw();
  EXPECT_TRUE(Shows("ECON SPD") && Shows(".820"));

  // In a hold VNAV's target is the hold's speed in knots, though its speed mode stays Mach.
  autoflight.vnav_spd = 260;
  autoflight.at_mode = AtMode::Spd;
  host_ap.ap_spdbug = 260;
  Draw();
  EXPECT_EQ(ColorOf("260"), Magenta());
  EXPECT_FALSE(Shows(".260"));

  // At the top of descent VNAV turns to knots a few frames before the autothrottle has read them, and flies on the
  // Mach number meanwhile.
  autoflight.vnav_spd = 0.685;
  autoflight.at_mode = AtMode::Mach;
  vnav.vnav_spd_mode = VnavSpeedMode::Knots;
  vnav.vnav_target_speed = 307;
  host_ap.ap_mach_var = 0;
  Draw();
  EXPECT_TRUE(Shows(".685"));
  EXPECT_FALSE(Shows(".000"));

  lnav.cross_track_error = 1.2;
  lnav.cross_track_side = Side::Right;
  Press(NextPage);
  EXPECT_TRUE(Shows("R 1.2 NM"));
}

TEST_F(NavigationPages, PosReportTellsOfTheLastWaypointAndLeadsToPosRef) {
  ActivateRoute();
  flight.ground_speed = 450;
  lnav.passed_waypoint = {"PAST", 35000, "1234Z", 45400};
  Open(CduPageId::Progress);
  Press(L6);
  for (const char* text : {"PAST", "1234Z", "FL350", "45.4", "AAAAA", "BBBBB"}) EXPECT_TRUE(Shows(text)) << text;
  Press(R6);
  EXPECT_TRUE(Shows("RNP/ACTUAL"));
}

TEST_F(NavigationPages, PosRefChecksTheRnpAndSwitchesItsSelectors) {
  cdu().pos_page = 2;
  Open(CduPageId::PosInit);
  const struct {
    const char* entry;
    double rnp;
    const char* title;
  } cases[] = {{"0.3", 0.3, ""}, {"99.91", 0.3, "INVALID ENTRY"}, {"1.51", 1.51, "VERIFY RNP ENTRY"}};
  for (const auto& c : cases) {
    Put(c.entry, L5);
    EXPECT_EQ(pos_init.fms_rnp, c.rnp);
    EXPECT_EQ(NewestMessage().substr(0, NewestMessage().find('\n')), c.title);
  }
  Put("", R6);
  Press(NextPage);
  EXPECT_TRUE(Shows("011\xB0/0.0 NM"));
  EXPECT_EQ(ColorOf("ON"), Green());
  Press(R1);
  EXPECT_EQ(ColorOf("OFF"), Green());
}

TEST_F(NavigationPages, RefNavDataLooksUpOneRecordOrOffersAChoice) {
  Open(CduPageId::RefNavData);
  Put("ZZAA", L1);
  EXPECT_TRUE(Shows("400 FT"));
  Put("BBBBB", L1);
  Put("NOPE", L1);
  EXPECT_THAT(NewestMessage(), HasSubstr("NOT IN DATABASE"));
  EXPECT_TRUE(Shows("BBBBB") && !Shows("ELEVATION"));
  Put("TWICE", L1);
  Press(L2);
  EXPECT_EQ(cdu().fms_page, CduPageId::RefNavData);
  EXPECT_TRUE(Shows("350.0"));

  ref_nav.ref_nav_pos = {47 + 22.0 / 60 + 35.0 / 3600, 0};
  Draw();
  EXPECT_TRUE(
      Shows("N47\xB0"
            "22.5"));
}

TEST_F(NavigationPages, FixInfoTakesRadialsAndDistances) {
  Open(CduPageId::FixInfo);
  Press(PrevPage);
  Put("DDDDD", L1);
  Put("090/20", L2);
  EXPECT_TRUE(Shows("180/60.0") && Shows("090 /") && Shows("  20.0"));
  const FixInfoEntry& fix = fix_info_entries[3];
  for (const char* entry : {"90/20", "400/20", "180/", "090/1250", "090/-5"}) {
    Put(entry, L2);
    EXPECT_THAT(NewestMessage(), HasSubstr("ENTER FIX Radial / Range")) << entry;
  }
  Put("/5", L2);
  Put("000/10", L4);
  EXPECT_EQ(fix.lines[0].radial, 90);
  EXPECT_EQ(fix.lines[0].distance, 5);
  EXPECT_EQ(fix.lines[2].radial, 360);
  Delete(L2);
  EXPECT_EQ(fix.lines[0].distance, 0);
  Press(L6);
  EXPECT_EQ(fix.ident, "");
}

TEST_F(NavigationPages, NavRadioTunesOnlyWellFormedFrequencies) {
  Open(CduPageId::NavRadio);
  Put("116.8", L1);
  Put("110.30/258", L4);
  for (const char* entry : {"109.1", "107.95", "118", "11680", "116.805"}) {
    Put(entry, L1);
    EXPECT_THAT(NewestMessage(), HasSubstr("INVALID ENTRY")) << entry;
  }
  Put("110.20/100", L4);
  EXPECT_TRUE(Shows("116.80") && Shows("M") && Shows("110.30/258"));
  EXPECT_THAT(Sent(KeyEvent::TuneNav2), ElementsAre(0x11680));
  EXPECT_THAT(Sent(KeyEvent::TuneNav1), ElementsAre(0x11030));
  Delete(L4);
  EXPECT_TRUE(Shows("PARK"));

  Put("350.5", L3);
  Put("35", L3);  // as typed, 35 kHz, however short
  Put("1234", R3);
  EXPECT_THAT(Sent(KeyEvent::TuneAdf1), ElementsAre(0x03505000, 0x00350000));
  EXPECT_THAT(Sent(KeyEvent::TuneAdf2), ElementsAre(0x12340000));
}

TEST_F(NavigationPages, EachCourseKeyFollowsItsOwnVor) {
  Open(CduPageId::NavRadio);
  Put("112.1", R1);
  Put("111", L2);
  Put("256", R2);
  Delete(R1);
  Put("222", R2);
  EXPECT_THAT(Sent(KeyEvent::PutCourse1), ElementsAre());
  EXPECT_THAT(Sent(KeyEvent::PutCourse2), ElementsAre(256));
}

}  // namespace
}  // namespace k40::deck
