// The overhead switches and the poller, with the rest of the module standing still.
#include <utility>

#include "cdu/state.h"
#include "common/flight_data.h"
#include "controls/actions/overhead.h"
#include "controls/actions/switches.h"
#include "controls/poller/poller.h"
#include "controls/state.h"
#include "efb/state.h"
#include "fixture/flight_deck.h"
#include "interface/ccr_reset.h"
#include "platform/aircraft.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

constexpr auto kLeft = Click::Left;
constexpr auto kRight = Click::Right;

// Starts cold with the host only and runs the poller by hand, so nothing moves between two steps
// of a test. A control is worked either through its action function or by writing its named
// variable and polling, as a move in the 3D cockpit arrives.
class OverheadSwitchTest : public FlightDeck {
 protected:
  void SetUp() override {
    options.cold = true;
    StartHostOnly();
    electrical.battery_button = false;
    // Publishing comes last, after the battery button is set, so that the named variables agree
    // with the module's state before the first poll and only a test's own write counts as a move.
    PublishOverheadSwitches();
  }

  // One turn of every group.
  static void Poll() {
    // The slot decides which groups the poller reads, and no frame runs here to advance it. Going
    // through all eight reaches a control whichever slot its group has.
    for (int slot = 0; slot < 8; ++slot) {
      frames.display_frame_slot = slot;
      PollCockpitControls();
    }
  }

  static void MoveInCockpit(const char* variable, double value) {
    WriteNamed(variable, value);
    Poll();
  }
};

TEST_F(OverheadSwitchTest, AFlatBatteryLeavesTheHostDarkUntilItIsReset) {
  electrical.battery_charge = 0;
  MoveInCockpit("ZX_OH_ELE_BAT_Button", 1);
  EXPECT_TRUE(electrical.battery_button);
  EXPECT_FALSE(ReadFlag(Token::BatteryOn));

  OnBatteryButton();
  EXPECT_FALSE(ReadFlag(Token::BatteryOn)) << "switching off must not toggle a host that is already off";

  MoveInCockpit(kCcrButton, kCcrLawsReset);  // as the second module hands it on
  // The button was switched off above, so this press switches it on again. The reset alone does
  // not light the host, but after it the press does.
  OnBatteryButton();
  EXPECT_TRUE(ReadFlag(Token::BatteryOn));
}

TEST_F(OverheadSwitchTest, TheApuSelectorMovesOneDetentAtATime) {
  electrical.batt_pwr = true;
  // The variable jumps from off straight to 2, and the poller lets the selector go only as far as
  // 1 and writes that back.
  MoveInCockpit("ZX_OH_ELE_APU_Switch", 2);
  EXPECT_EQ(ReadNamed("ZX_OH_ELE_APU_Switch"), 1);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_FAULT_APU"), 1);
  // No time passes in this test, so a timer that has just been started still has its full length
  // left.
  EXPECT_EQ(apu.apu_fault_timer.Left(), kApuFaultTestLength);

  OnApuSelector(kRight);
  OnApuSelector(kRight);
  EXPECT_EQ(apu.apu_switch, ApuSwitch::Start);
  EXPECT_EQ(apu.apu_start_hold_timer.Left(), SimSeconds(0.5));  // the knob springs back in half a second

  apu.apu_pwr_avail = true;
  MoveInCockpit("ZX_OH_APU_FIRE_HNDL", 1);
  EXPECT_EQ(ReadNamed("ZX_OH_ELE_APU_Switch"), 0);
  EXPECT_TRUE(apu.apu_rundown);
}

TEST_F(OverheadSwitchTest, ADriveDisconnectNeedsItsGuardOpenAndThenLatches) {
  MoveInCockpit("ZX_OH_DRVDISC_R1_Button", 1);
  EXPECT_EQ(ReadNamed("ZX_OH_DRVDISC_R1_Button"), 0);

  // Guard and button are both written before the same turn of the poller, so the guard has to be
  // read first; otherwise the press would be refused as it was above.
  WriteNamed("ZX_OH_GEN_R1_Guard_Switch", 1);
  MoveInCockpit("ZX_OH_DRVDISC_R1_Button", 1);
  EXPECT_TRUE(electrical.gen.right[0].drvdisc_button);

  // Once latched, the button cannot be released from the cockpit: the 0 is overwritten with 1.
  // Only the reset below clears it, and that leaves the guard open.
  MoveInCockpit("ZX_OH_DRVDISC_R1_Button", 0);
  EXPECT_EQ(ReadNamed("ZX_OH_DRVDISC_R1_Button"), 1);

  ResetLatchedControls();
  Poll();
  EXPECT_FALSE(electrical.gen.right[0].drvdisc_button);
  EXPECT_TRUE(electrical.gen.right[0].guard_switch);
}

TEST_F(OverheadSwitchTest, EitherNozzleWorksBothButOnlyOnceTheGuardIsOpen) {
  // Unlike the drive disconnect, a press that arrives together with the opening of the guard does
  // not count. The guard opens on both sides, and the button has to be pressed again.
  WriteNamed("ZX_OH_NZL_R_Button", 1);
  MoveInCockpit("ZX_OH_NZL_L_Guard_Switch", 1);
  EXPECT_FALSE(fuel_system.nzl_button);
  EXPECT_EQ(ReadNamed("ZX_OH_NZL_R_Guard_Switch"), 1);
  EXPECT_EQ(sounds.click_sound_request, ClickCode::GuardOpen);

  MoveInCockpit("ZX_OH_NZL_R_Button", 1);
  EXPECT_EQ(ReadNamed("ZX_OH_NZL_L_Button"), 1);
}

TEST_F(OverheadSwitchTest, TheOxygenStaysDownAndItsGuardCanStillBeClosed) {
  MoveInCockpit("ZX_OH_PASSOXY_Guard_Switch", 1);
  MoveInCockpit("ZX_OH_PASS_OXY1_Button", 1);
  MoveInCockpit("ZX_OH_PASSOXY_Guard_Switch", 0);
  EXPECT_TRUE(cabin.pass_oxy1_button);
  EXPECT_FALSE(cabin.passoxy_guard_switch);
  // The button's variable returns to 0 while the module goes on holding the oxygen as released.
  EXPECT_EQ(ReadNamed("ZX_OH_PASS_OXY1_Button"), 0);
}

TEST_F(OverheadSwitchTest, ClosingItsGuardReconnectsTheFlightComputers) {
  MoveInCockpit("ZX_OH_PFC_G_Switch", 1);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Normal);

  WriteNamed("ZX_OH_PFC_Safety_Switch", 1);
  MoveInCockpit("ZX_OH_PFC_G_Switch", 1);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Disconnected);

  MoveInCockpit("ZX_OH_PFC_Safety_Switch", 0);
  EXPECT_EQ(flight_controls.pfc_switch, PfcSwitch::Normal);
  EXPECT_EQ(ReadNamed("ZX_OH_PFC_G_Switch"), 0);
}

TEST_F(OverheadSwitchTest, TheEmergencyLightsSwingThroughTheCentreAndTheCoverArmsThem) {
  OnEmerLightsSwitch(kRight);
  // The right click before the loop opens the cover. The lever passes the centre twice, once on
  // the way up and once on the way down, so its state must also hold which way it goes next.
  for (const int lever : {-1, 0, 1, 0, -1}) {
    OnEmerLightsSwitch(kLeft);
    Poll();
    EXPECT_EQ(ReadNamed("ZX_OH_EMER_LTS_Switch"), lever);
  }
  OnEmerLightsSwitch(kRight);
  Poll();
  EXPECT_EQ(lights.emerg_lights_switch, EmerLights::ArmedNextOff);
}

TEST_F(OverheadSwitchTest, AStarterIsNeverToggledTheWrongWayAndAnAbortedStartEnds) {
  for (const Side engine : kSides) {
    const Token cranking = engine == Side::Left ? Token::Cranking1 : Token::Cranking2;
    electrical.ac_pwr = false;
    OnEngStartSelector(engine);
    EXPECT_FALSE(ReadFlag(cranking));
    OnEngStartSelector(engine);

    electrical.ac_pwr = true;
    // The event is a toggle, so this leaves the host cranking before the selector is turned. The
    // selector must look at the host first; sending the toggle blindly would stop the starter.
    SendKeyEvent(engine == Side::Left ? KeyEvent::FlipCrank1 : KeyEvent::FlipCrank2);
    OnEngStartSelector(engine);
    EXPECT_TRUE(ReadFlag(cranking));
    EXPECT_EQ(engine_controls[engine].start_seq, StartSequence::StarterEngaged);

    OnEngStartSelector(engine);
    EXPECT_FALSE(ReadFlag(cranking));
    EXPECT_EQ(engine_controls[engine].start_seq, StartSequence::Idle);
  }
}

TEST_F(OverheadSwitchTest, StartingBothEnginesIsAnnouncedOnce) {
  electrical.ac_pwr = electrical.apu_gen_pwr = true;
  OnEngStartSelector(Side::Left);
  // Takes the request and leaves None in its place, so the check after the second engine can only
  // see a new one.
  EXPECT_EQ(std::exchange(sounds.crew_callout_request, {}), CrewCalloutRequest::StartingEngines);
  OnEngStartSelector(Side::Right);
  EXPECT_EQ(sounds.crew_callout_request, CrewCalloutRequest::None);
}

TEST_F(OverheadSwitchTest, TemperatureSelectorsStopAtTheirEnds) {
  // The step is 9 degrees, and 78 plus 9 would be 87, so the selector stops at 85. The flight deck
  // below goes in steps of 4 and stops at 65 instead of 64.
  for (const int target : {60, 69, 78, 85, 85}) {
    Operate(air.fwdcargo_ac_button, kRight);
    EXPECT_EQ(air.fwdcargo_target_temp, target);
  }
  for (const int target : {72, 68, 65, 65}) {
    Operate(air.fltdk_temp_switch, kLeft);
    EXPECT_EQ(air.fltdk_target_temp, target);
  }
  EXPECT_EQ(air.cabin_target_temp, 75);
}

TEST_F(OverheadSwitchTest, LightSwitchesAndTheHostsLightsEndUpAgreeing) {
  if (!ReadFlag(Token::BeaconOn)) SendKeyEvent(KeyEvent::FlipBeacon);
  MoveInCockpit("ZX_OH_LT_BEACON_Button", 1);
  EXPECT_TRUE(ReadFlag(Token::BeaconOn));

  if (!ReadFlag(Token::TaxiLightOn)) SendKeyEvent(KeyEvent::FlipTaxiLight);
  // For the taxi light a move of the switch flips the host's light, here from on to off, and the
  // variable then follows the light to 0 in spite of the 1 written.
  MoveInCockpit("ZX_OH_LT_TAXI_Switch", 1);
  EXPECT_FALSE(ReadFlag(Token::TaxiLightOn));
  EXPECT_EQ(ReadNamed("ZX_OH_LT_TAXI_Switch"), 0);
}

TEST_F(OverheadSwitchTest, TheBatteryTestLightsOneLampByCharge) {
  electrical.power_level = kBatteryPower;
  electrical.battery_charge = 22;
  MoveInCockpit("ZX_annun_ovhd_testX", 1);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_BAT_HI"), 0);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_BAT_MED"), 1);

  electrical.battery_charge = 10;
  OnOverheadTestButton(OverheadTest::FromPanel);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_BAT_LO"), 1);
  // The 5 is a marker: if the poll took the panel's press for a new one, the timer would start
  // again and no longer read 5.
  electrical.bat_indicator_timer = 5;
  Poll();
  EXPECT_EQ(electrical.bat_indicator_timer, 5) << "the panel's own press must not come back as a second one";
}

TEST_F(OverheadSwitchTest, GroundPowerConnectsOnlyAtRest) {
  flight.ground_speed = 2;
  MoveInCockpit("ext_power_avail", 1);
  EXPECT_EQ(ReadNamed("ext_power_avail"), 0);

  flight.ground_speed = 0;
  MoveInCockpit("ext_power_avail", 1);
  EXPECT_TRUE(electrical.fwd_ext_pwr_avail);
  MoveInCockpit("ext_power_avail", 0);
  EXPECT_FALSE(electrical.fwd_ext_pwr_avail);
}

// A flight bag key waits for its group's slot; a keypad key is taken at once, in any slot.
TEST_F(OverheadSwitchTest, AKeyWaitsForItsGroupsSlotAndActsOnce) {
  WriteNamed("ZX_FMC_R_K_Button", -1);
  WriteNamed("ZX_EFB_R_MENU_Button", 1);
  efb.efb_page = EfbPage::Takeoff;
  frames.display_frame_slot = 2;
  PollCockpitControls();
  EXPECT_EQ(efb.efb_page, EfbPage::Takeoff);
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "K");

  frames.display_frame_slot = 3;
  PollCockpitControls();
  EXPECT_EQ(efb.efb_page, EfbPage::MainMenu);
  // A press is used up when it is taken, so two more full turns must not type a second K.
  Poll();
  Poll();
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "K");
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "");
}

TEST_F(OverheadSwitchTest, EachKeypadKeyReachesItsOwnSide) {
  for (const Side side : kSides) cdus[side].scratchpad.clear();
  MoveInCockpit("ZX_FMC_L_DEC_Button", 1);
  MoveInCockpit("ZX_FMC_L_SLASH_Button", 1);
  MoveInCockpit("ZX_FMC_R_NEGPOS_Button", 1);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "./");
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "-");

  MoveInCockpit("ZX_FMC_R_NXTPG_Button", 1);
  EXPECT_TRUE(cdus[Side::Fo].next_page_key);
  EXPECT_FALSE(cdus[Side::Capt].next_page_key);
  EXPECT_EQ(ReadNamed("ZX_FMC_R_NXTPG_Button"), 0) << "the press is taken";
  MoveInCockpit("ZX_FMC_L_PRVPG_Button", 1);
  EXPECT_TRUE(cdus[Side::Capt].prev_page_key);
  EXPECT_FALSE(cdus[Side::Fo].prev_page_key);
}

}  // namespace
}  // namespace k40::deck
