/*
 * Clicks the panel named OVERHEAD and checks the named variables, the events sent to the host and
 * the text drawn. The click positions are pixels written into the tests, so a control that moves
 * in the panel's layout has to be moved here too. Frames run after a click where the poller or the
 * lamps must first catch up with it.
 */
#include "controls/panels/gauges.h"
#include "controls/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using OverheadPanel = FlightDeck;

constexpr const char* kPanel = "OVERHEAD";

// Only a change is asked for, not a value, so the same check serves buttons and switches with
// several positions. The frames after the click give the poller time to run; a variable that
// changed without the state behind it would be put back.
TEST_F(OverheadPanel, EachControlWorksItsOwnVariableAndThePollerLeavesItSo) {
  constexpr bool kGuarded = true;
  constexpr struct {
    int x;
    int y;
    const char* variable;
    bool guarded = false;
  } kControls[] = {
      {164, 728, "ZX_OH_HDG_REF_Button"},
      {306, 716, "ZX_OH_IRS_LEFT_Switch"},
      {493, 716, "ZX_OH_IRS_RIGHT_Switch"},
      {152, 1127, "ZX_OH_PASS_SEATS_Button"},
      {219, 1127, "ZX_OH_CAB_UTIL_Button"},
      {374, 1228, "ZX_OH_APU_GEN_LEFT_Button"},
      {200, 1318, "ZX_OH_FWDEXTPWR_RIGHT_Button"},
      {154, 1470, "ZX_OH_GENCTL_L1_Button"},
      {257, 1470, "ZX_OH_GENCTL_L2_Button"},
      {390, 1470, "ZX_OH_GENCTL_R1_Button"},
      {495, 1470, "ZX_OH_GENCTL_R2_Button"},
      {154, 1549, "ZX_OH_DRVDISC_L1_Button", kGuarded},
      {257, 1549, "ZX_OH_DRVDISC_L2_Button", kGuarded},
      {390, 1549, "ZX_OH_DRVDISC_R1_Button", kGuarded},
      {495, 1549, "ZX_OH_DRVDISC_R2_Button", kGuarded},
      {327, 903, "ZX_OH_PFC_G_Switch", kGuarded},
      {878, 230, "ZX_OH_TOWER_PWR_Button"},
      {676, 409, "ZX_OH_FD_DOOR_Button"},
      {693, 542, "ZX_OH_EMER_LTS_Switch", kGuarded},
      {755, 755, "ZX_OH_WH_LFWD_Button"},
      {843, 755, "ZX_OH_WH_RFWD_Button"},
      {684, 907, "ZX_OH_PRMY_L_SIDE_Button"},
      {756, 907, "ZX_OH_PRMY_L_FWD_Button"},
      {847, 907, "ZX_OH_PRMY_R_FWD_Button"},
      {923, 907, "ZX_OH_PRMY_R_SIDE_Button"},
      {797, 1082, "ZX_OH_HYD_RAT_Button", kGuarded},
      {636, 1263, "ZX_OH_HYD_L_ENG_Button"},
      {958, 1259, "ZX_OH_HYD_R_ENG_Button"},
      {641, 1435, "ZX_OH_ELEC_L_Switch"},
      {748, 1341, "ZX_OH_ELEC_C1_Switch"},
      {865, 1341, "ZX_OH_ELEC_C2_Switch"},
      {972, 1439, "ZX_OH_ELEC_R_Switch"},
      {821, 1708, "ZX_OH_SEATB_SIGN_Switch"},
      {849, 1838, "ZX_OH_STORM_Button"},
      {630, 1850, "ZX_OH_TEXT"},
      {1335, 488, "ZX_OH_CFA_FWD_Button"},
      {1436, 488, "ZX_OH_CFA_AFT_Button"},
      {1396, 608, "ZX_OH_CFA_DISCH_Button", kGuarded},
      {1152, 786, "ZX_OH_ECC_L_Button", kGuarded},
      {1410, 786, "ZX_OH_ECC_R_Button", kGuarded},
      {1125, 1108, "ZX_OH_NZL_R_Button", kGuarded},
      {1444, 1106, "ZX_OH_FUEL_ARM_Button"},
      {1121, 1264, "ZX_OH_LPUMP_FWD_Button"},
      {1121, 1347, "ZX_OH_LPUMP_AFT_Button"},
      {1277, 1278, "ZX_OH_FUEL_CROSSFEED_Button"},
      {1430, 1264, "ZX_OH_RPUMP_FWD_Button"},
      {1430, 1347, "ZX_OH_RPUMP_AFT_Button"},
      {1231, 1404, "ZX_OH_CNTRPUMP_L_Button"},
      {1317, 1404, "ZX_OH_CNTRPUMP_R_Button"},
      {1275, 1520, "ZX_OH_FUEL_BALANCE_Button"},
      {1144, 1709, "ZX_OH_WING_ANTICE_Switch"},
      {1284, 1709, "ZX_OH_AI_L_ENG_Switch"},
      {1418, 1709, "ZX_OH_AI_R_ENG_Switch"},
      {1121, 1869, "ZX_OH_LT_BEACON_Button"},
      {1197, 1869, "ZX_OH_LT_NAV_Button"},
      {1264, 1869, "ZX_OH_LT_LOGO_Button"},
      {1331, 1869, "ZX_OH_LT_WING_Button"},
      {1920, 414, "ZX_OH_Humid_Button"},
      {1916, 602, "ZX_OH_Bulk_Button"},
      {1604, 603, "ZX_OH_FWDCARGO_FLOW_Switch"},
      {1762, 594, "ZX_OH_FWDCARGO_AC_Button"},
      {1593, 873, "ZX_OH_EQPCOOL_FWD_Button"},
      {1670, 873, "ZX_OH_EQPCOOL_AFT_Button"},
      {1846, 873, "ZX_OH_RECIRC_UPP_Button"},
      {1921, 873, "ZX_OH_RECIRC_LOW_Button"},
      {1634, 1019, "ZX_OH_FLTDK_Temp_Switch"},
      {1890, 1019, "ZX_OH_CABIN_Temp_Switch"},
      {1598, 1142, "ZX_OH_AC_LPACK_Button"},
      {1720, 1172, "ZX_OH_TRIMAIR_L_Button"},
      {1798, 1172, "ZX_OH_TRIMAIR_R_Button"},
      {1913, 1142, "ZX_OH_AC_RPACK_Button"},
      {1754, 1289, "ZX_OH_AC_VENT_Button", kGuarded},
      {1609, 1473, "ZX_OH_OV_FWD_Button"},
      {1763, 1473, "ZX_OH_OV_AFT_Button"},
      {834, 2049, "ZX_OH_LDG_NSE_Switch"},
      {1128, 2037, "ZX_OH_LT_L_RWYTF_Switch"},
      {1205, 2037, "ZX_OH_LT_R_RWYTF_Switch"},
      {328, 1105, "ZX_OH_ELE_BAT_Button"},
  };
  Start();
  // All rows work the same aircraft in turn. The battery button is the last row; moved up, it
  // would leave the rows after it running with the battery switched over.
  for (const auto& [x, y, variable, guarded] : kControls) {
    const double before = Get(variable);
    // On a guarded control the right click comes first to open the guard, and the left click then
    // works what lies beneath.
    if (guarded) RightClick(kPanel, x, y);
    Click(kPanel, x, y);
    Frames(6);
    EXPECT_NE(Get(variable), before) << variable;
  }
}

TEST_F(OverheadPanel, EveryBoxCanBeClickedInADarkCockpit) {
  Configure("Battery=0");
  StartCold();
  const Gauge gauge = OverheadGauge();
  // The exact count makes the test fail when a box is added or lost, so this number changes
  // together with the panel.
  EXPECT_EQ(gauge.mouse_rects.size(), 94U);
  for (const MouseRect& rect : gauge.mouse_rects) {
    const Point centre = rect.box.Centre();
    if ((rect.mask & mouse::kRightClick) != 0) RightClick(kPanel, centre.x, centre.y);
    Click(kPanel, centre.x, centre.y);
  }
  EXPECT_EQ(Get("ZX_OH_ELE_BAT_Button"), 1);
  // One toggle for the whole round shows that no other box flips the host's battery. A second
  // toggle would switch it off again while the button still read 1.
  EXPECT_EQ(Sent(KeyEvent::FlipBattery).size(), 1U);
}

TEST_F(OverheadPanel, TheOuterLandingLightsMoveTogetherButOnlyTheRightTellsTheHost) {
  Start();
  Forget();
  // Each click is checked on the variable of the other side. This one, on the left switch, turns
  // both on without an event; the next, on the right, turns both off and sends exactly one.
  Click(kPanel, 725, 2012);
  EXPECT_EQ(Get("ZX_OH_LDG_RIGHT_Switch"), 1);
  EXPECT_TRUE(Sent(KeyEvent::LandingLampsLit).empty());

  Click(kPanel, 949, 2012);
  EXPECT_EQ(Get("ZX_OH_LDG_LEFT_Switch"), 0);
  EXPECT_EQ(Sent(KeyEvent::LandingLampsDark).size(), 1U);
}

TEST_F(OverheadPanel, TheLampTestLightsWhatIsOtherwiseDark) {
  Start();
  EXPECT_FALSE(Shows(kPanel, "APU BTL"));
  Set("ZX_annun_ovhd_test", 1);
  Wait(1);
  EXPECT_TRUE(ShowsAll(kPanel, {"APU BTL", "LOCK", "MEDIUM", "UNLKD", "OVRD"}));
  Set("ZX_annun_ovhd_test", 0);
  Wait(1);
  EXPECT_FALSE(Shows(kPanel, "MEDIUM"));
}

// In the lamp test the left centre pump's PRESS lights only while the pump is pushed in, and the right one's never.
TEST_F(OverheadPanel, TheLampTestLightsTheCentrePumpsPressLampsTheirOwnWay) {
  Start();
  // The word alone is not enough, because both pumps can draw PRESS, so the text's position
  // decides. Each box is 86 pixels wide and leaves out its right edge: the left pump covers 1194
  // up to 1280, and a text at exactly 1280 belongs to the right one.
  const auto press_lit = [this](double left_edge) {
    for (const sim::DrawnText& text : pilot().Texts(kPanel)) {
      const bool inside = text.at.x >= left_edge && text.at.x < left_edge + 86 && text.at.y >= 1361 && text.at.y < 1447;
      if (inside && text.text == "PRESS") return true;
    }
    return false;
  };
  constexpr double kLeftPump = 1194;
  constexpr double kRightPump = 1280;
  Set("ZX_annun_ovhd_test", 1);
  Wait(1);
  // Both pumps must start released, or the clicks below would release them instead of pushing them
  // in.
  ASSERT_EQ(Get("ZX_OH_CNTRPUMP_L_Button") + Get("ZX_OH_CNTRPUMP_R_Button"), 0);
  EXPECT_FALSE(press_lit(kLeftPump));
  EXPECT_FALSE(press_lit(kRightPump));
  Click(kPanel, 1231, 1404);
  Click(kPanel, 1317, 1404);
  Wait(1);
  EXPECT_TRUE(press_lit(kLeftPump));
  EXPECT_FALSE(press_lit(kRightPump));
}

TEST_F(OverheadPanel, TheRangeKnobsStartAtTenMiles) {
  Start();
  Wait(1);
  // Knob position 4 stands for a range of 10 nautical miles.
  EXPECT_EQ(Get("ZX_MCP_L_RANGE_Knob"), 4);
  EXPECT_EQ(Get("ZX_MCP_R_RANGE_Knob"), 4);
  EXPECT_EQ(efis[Side::Fo].rng_nm, 10);
}

}  // namespace
}  // namespace k40::deck
