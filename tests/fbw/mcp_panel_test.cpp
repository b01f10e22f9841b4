/*
 * The autopilot's panel is worked as a pilot would, by clicks at points of its gauge and by
 * events, and judged by the text it shows and the variables it publishes. The last two tests use
 * the flight deck without the panel's helpers.
 */
#include "fbw/autoflight/state.h"
#include "fixture/flight_deck.h"

namespace k40::fbw {
namespace {

class McpPanel : public FlightDeck {
 protected:
  void Push(double x, double y) {
    Click("AP_MCP", x, y);
    Wait(1);
  }
  void EngageInFlight() {
    Start();
    PutInFlight({47, -122}, 5000, 360, 250);
    Wait(2);
    Push(35, 50);
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(Get("ZX_ap_master_l"), 1);
  }
};

TEST_F(McpPanel, TheKnobsStepTheWindows) {
  EngageInFlight();
  Event(KeyEvent::DialSpeed, 250);
  Event(KeyEvent::DialHeading, 359);
  Event(KeyEvent::DialClimbRate, -700);
  // Each click steps its window once: 250 to 251, 359 to 360, which is not shown as 0, and -700 to
  // -800.
  Push(200, 120);
  Push(445, 100);
  Push(585, 100);
  EXPECT_TRUE(ShowsAll("AP_MCP", {" 251", "360", "-0800", "10000", "VERT MODE: V/S", "AP ON"}));
  Push(400, 100);
  EXPECT_TRUE(Shows("AP_MCP", "359"));
}

TEST_F(McpPanel, TheTrackSelectorIsPublishedAndTheBarDisconnects) {
  EngageInFlight();
  Push(420, 15);
  EXPECT_EQ(Get("ZX_MCP_HDG_TRK_Status"), 1);
  Push(340, 170);
  EXPECT_EQ(Get("ZX_ap_master_l"), 0);
}

TEST_F(McpPanel, TheLightTestShowsEights) {
  Start();
  EXPECT_FALSE(Shows("AP_MCP", "UL RL"));
  Set("ZX_annun_ovhd_test", 1);
  EXPECT_TRUE(WaitUntil([&] { return Shows("AP_MCP", "+8888") && Shows("AP_MCP", "UL RL"); }, 3));
  // Nothing here writes the variable back; the eights must go out by themselves.
  EXPECT_TRUE(WaitUntil([&] { return !Shows("AP_MCP", "888"); }, 3));
}

// The glareshield's panel lights with the battery, the autoflight computer's with the captain's inboard display.
TEST_F(McpPanel, WithoutPowerTheWindowsOfBothPanelsAreDark) {
  StartCold();
  Wait(2);
  for (const char* gauge : {"MCP", "AP_MCP"}) EXPECT_FALSE(Shows(gauge, "10000")) << gauge;
  Click("OVERHEAD", 328, 1105);  // BATTERY
  EXPECT_TRUE(WaitUntil([&] { return ShowsAll("MCP", {"IAS", "200", "HDG", "360", "10000"}); }, 3));
  // Looked at only once the other panel has lit, so darkness here is not mere delay.
  EXPECT_FALSE(Shows("AP_MCP", "10000"));
}

TEST_F(FlightDeck, BothModulesSeeTheCcrButtonAtEveryStep) {
  Start();
  for (int step = 0; step < kStepsPerCycle; ++step) {
    Set("ZX_OH_CCR_L_Button", 1);
    mcp.hdg_trk_select = true;
    // Two whole cycles and one frame more, so each pass presses the button one step later in the
    // cycle.
    Frames(2 * kStepsPerCycle + 1);
    EXPECT_FALSE(mcp.hdg_trk_select) << step;
    EXPECT_EQ(Get("ZX_OH_CCR_L_Button"), 0) << step;  // only the main module releases it
  }
}

TEST_F(FlightDeck, TheCockpitChoosesThePointer) {
  Start();
  for (const auto& [cursor, file] : {std::pair{1, "CAPT_Cursor.cur"}, {2, "FO_Cursor.cur"}, {3, "FO_Cursor.cur"}}) {
    Set("ZX_Cursor", cursor);
    Frames(1);
    EXPECT_THAT(simulator().panel.pointer_file(), testing::EndsWith(file));
  }
  Set("ZX_Cursor", 0);
  Frames(1);
  EXPECT_EQ(simulator().panel.pointer_file(), "");
}

}  // namespace
}  // namespace k40::fbw
