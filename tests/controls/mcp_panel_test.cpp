/*
 * Clicks points on the gauge named MCP and checks what follows in the host's values, the named
 * variables and the drawn windows. Tests that call Start let frames pass, so a click can travel to
 * the host and back onto the display; those on StartHostOnly read the state straight after the
 * press. Several tests write shared state such as config, route, perf and host_ap directly.
 */
#include "common/config.h"
#include "controls/actions/mcp.h"
#include "controls/panels/gauges.h"
#include "controls/state.h"
#include "fixture/flight_deck.h"
#include "fmc/state.h"
#include "host/gauges/mouse.h"
#include "platform/aircraft.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;

class McpPanel : public FlightDeck {
 protected:
  // No frame passes, so the autoflight server cannot take the request away.
  static void Press(Point at) {
    const Gauge gauge = McpGauge();
    sim::Mouse mouse;
    mouse.Press(gauge, at, mouse::kLeftClick);
    mouse.Release();
  }
};

// The rows mix plain steps with limits, and a right click is the large step. From 5 degrees the
// heading goes down 10 and wraps to 355, while a large step down from 500 feet stops at 0. One
// degree up from 359 shows 360, not 000.
TEST_F(McpPanel, TheKnobsStepTheHostsValuesWithinTheirLimits) {
  constexpr struct {
    KeyEvent dial;
    int from;
    Point at;
    bool large;
    const char* shown;
  } kCases[] = {
      {KeyEvent::DialSpeed, 395, {210, 50}, true, "399"},
      {KeyEvent::DialSpeed, 105, {185, 50}, true, "100"},
      {KeyEvent::DialHeading, 5, {400, 50}, true, "355"},
      {KeyEvent::DialHeading, 359, {430, 50}, false, "360"},
      {KeyEvent::DialAltitude, 700, {700, 50}, false, "00800"},
      {KeyEvent::DialAltitude, 500, {640, 50}, true, "00000"},
      {KeyEvent::DialAltitude, 49500, {700, 50}, true, "50000"},
      {KeyEvent::DialClimbRate, 700, {580, 45}, true, "0800"},
      {KeyEvent::DialClimbRate, -8000, {540, 45}, false, "-8000"},
  };
  Start();
  for (const auto& [dial, from, at, large, shown] : kCases) {
    // The event dials an absolute value, so a row does not depend on where the row before left its
    // knob.
    Event(dial, from);
    Frames(2);
    large ? RightClick("MCP", at.x, at.y) : Click("MCP", at.x, at.y);
    EXPECT_TRUE(Shows("MCP", shown));
  }
}

TEST_F(McpPanel, EachKeyLeavesTheRequestThatTheAutoflightServerReads) {
  constexpr const char* kLateral = "ap_lat_mode_clicked";
  constexpr const char* kVertical = "ap_vert_mode_clicked";
  constexpr struct {
    Point at;
    const char* variable;
    int value;
  } kCases[] = {
      {{30, 50}, "ZX_MCP_L_AP_Button", 1},
      {{37, 143}, "ZX_MCP_L_FD_Switch", 1},
      {{86, 50}, "at_armed_right", 1},
      {{273, 19}, "ZX_MCP_CLB_CON_Button", 1},
      {{273, 19}, "at_mode_clicked", 0},  // 5 would be TO/GA
      {{100, 155}, "at_mode_clicked", 1},
      {{176, 11}, "ZX_MCP_IAS_MACH_Button", 1},
      {{399, 11}, "ZX_MCP_HDG_TRK_Button", 1},
      {{250, 80}, kLateral, 6},
      {{250, 80}, kLateral, 0},
      {{398, 108}, kLateral, 3},
      {{400, 155}, kLateral, 2},
      {{740, 118}, kLateral, 7},
      {{250, 118}, kVertical, 5},
      {{250, 155}, kVertical, 4},
      {{600, 155}, kVertical, 2},
      {{680, 155}, kVertical, 1},
      {{740, 155}, kVertical, 10},
      {{320, 160}, "ap_master_disconnect", 1},
      {{320, 160}, "ZX_MCP_AP_DISENGAGE_Bar", 0},
  };
  StartHostOnly();
  // Every row presses again and nothing is reset in between, so the order of the rows matters. The
  // second press at 250, 80 takes the request from 6 back to 0, and the second one on the bar puts
  // it back, which its variable shows as 0.
  for (const auto& [at, variable, value] : kCases) {
    Press(at);
    EXPECT_EQ(Get(variable), value) << variable << " at " << at.x << ", " << at.y;
  }
}

// The host applies a click while paused, and the window follows on the next frame, paused or not. Two clicks between
// frames both count.
TEST_F(McpPanel, EveryClickOnTheAltitudeWindowCountsPausedOrNot) {
  constexpr Point kAltitudeUp{698, 54};
  Start();
  for (const bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    Event(KeyEvent::DialAltitude, 2000);
    Set("sim.paused", paused);
    Frames(2);
    for (int click = 0; click < 5; ++click) Click("MCP", kAltitudeUp.x, kAltitudeUp.y);
    EXPECT_EQ(Get("sim.mcp_altitude"), 2500);
    EXPECT_TRUE(Shows("MCP", "02500"));
    // Press lets no frame pass, so the second step must build on the first: 2500 and twice 100
    // make 2700.
    Press(kAltitudeUp);
    Press(kAltitudeUp);
    Frames(1);
    EXPECT_TRUE(Shows("MCP", "02700"));
  }
  EXPECT_EQ(Get("sim.mcp_altitude"), 2700);
}

TEST_F(McpPanel, InMachTheSpeedKnobDialsMach) {
  StartHostOnly();
  Set("zx_mach_status", 1);
  // Mach is dialled in hundredths: 84 is 0.84, and one small step up gives 0.85.
  SendKeyEvent(KeyEvent::DialMach, 84);
  Press({210, 50});
  EXPECT_DOUBLE_EQ(ReadToken(Token::DialledMach), 0.85);
}

// The autoflight computer's own panel shows some windows in fewer modes, but never another value.
TEST_F(McpPanel, BothPanelsShowTheSameReferences) {
  Start();
  PutInFlight({47, -122}, 5000, 90, 250);
  Wait(2);
  Click("MCP", 30, 50);
  Click("MCP", 600, 155);
  Event(KeyEvent::DialSpeed, 250);
  Event(KeyEvent::DialHeading, 90);
  Event(KeyEvent::DialAltitude, 12000);
  Event(KeyEvent::DialClimbRate, 800);
  Wait(2);
  for (const char* gauge : {"MCP", "AP_MCP"}) EXPECT_TRUE(ShowsAll(gauge, {"250", "090", "12000", "800"}));

  Click("MCP", 176, 11);
  Event(KeyEvent::DialMach, 78);
  Wait(2);
  for (const char* gauge : {"MCP", "AP_MCP"}) EXPECT_TRUE(Shows(gauge, ".780"));
}

// The bar alternates. The first call pulls it and disconnects the flight computers wherever the
// guard stands; the second puts it back, which reconnects them only if the guard is open.
TEST_F(McpPanel, TheBarDisconnectsTheFlightComputersWhenSoConfigured) {
  StartHostOnly();
  config.DiscPFCOnAPDisc = true;
  for (const bool guard_open : {false, true}) {
    flight_controls.pfc_safety_switch = guard_open;
    OnAutopilotDisengageBar();
    EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);
    OnAutopilotDisengageBar();
    EXPECT_EQ(flight_controls.pfc_switch, guard_open ? PfcSwitch::Normal : PfcSwitch::Disconnected);
  }
}

// Configured so, the bar pulled while the autopilot flies takes the autothrottle's arm switches off with it.
TEST_F(McpPanel, TheBarDisarmsTheAutothrottleWhenSoConfigured) {
  constexpr Point kBar{320, 160};
  Start();
  PutInFlight({47, -122}, 5000, 90, 250);
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "configured" : "not configured");
    config.DiscATOnAPDisc = configured;
    Set("at_armed_left", 1);
    Set("at_armed_right", 1);
    Click("MCP", 30, 50);
    // The bar has to be pulled on an engaged autopilot, so the test stops here if the autopilot
    // does not come on.
    ASSERT_TRUE(WaitUntil([&] { return Get("ZX_ap_master_l") == 1; }, 2));
    Click("MCP", kBar.x, kBar.y);
    EXPECT_EQ(Get("ZX_ap_master_l"), 0);
    EXPECT_EQ(Get("at_armed_left"), !configured);
    EXPECT_EQ(Get("at_armed_right"), !configured);
    // Puts the bar back, so that the next pass can engage the autopilot as this one did.
    Click("MCP", kBar.x, kBar.y);
  }
}

TEST_F(McpPanel, InCruiseAnInterventionRaisesTheCruiseAltitudeButNeverLowersIt) {
  Start();
  PutInFlight({46.5, -122.4}, 35000, 180, 280);
  Frames(2);
  route.active_route_legs.resize(2);
  route.active_route_legs[0].pos = {47.4, -122.3};
  route.active_route_legs[1].pos = {37.6, -122.4};
  route.stpos = 1;
  route.fms_fpln_active = RouteState::Active;
  perf.cruise_alt = 35000;
  // The lower altitude has to come first: after the 37000 pass the cruise altitude would no longer
  // be 35000.
  for (const auto& [dialled, cruise] : {std::pair{33000, 35000}, {37000, 37000}}) {
    vnav.toc = vnav.vnav_engaged = true;
    vnav.tod = false;
    host_ap.apalt = dialled;
    Press({680, 112});
    EXPECT_EQ(perf.cruise_alt, cruise);
    EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
    EXPECT_EQ(FpCnt(), 1);
  }

  vnav.toc = true;
  perf.fms_step_to_alt = 39000;
  config.SetMCPAltOnAutoStepClimb = true;
  Forget();
  // The first call only dials 39000 into the host; the cruise altitude waits until host_ap holds
  // that value. No frame runs between the calls, so the test writes host_ap.apalt itself.
  ApplyAutoStepClimb();
  EXPECT_THAT(Sent(KeyEvent::DialAltitude), ElementsAre(39000));
  EXPECT_EQ(perf.cruise_alt, 37000);
  host_ap.apalt = 39000;
  ApplyAutoStepClimb();
  EXPECT_EQ(perf.cruise_alt, 39000);
}

}  // namespace
}  // namespace k40::deck
