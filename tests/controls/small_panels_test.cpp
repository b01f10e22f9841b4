/*
 * Works the smaller panels in three ways: by clicks on their gauges, by calling the action
 * functions behind them, and by writing named variables for the poller to pick up. The results are
 * read from the module's shared state, the events sent to the host and the drawn text. One
 * parametrised test clicks through the mouse boxes of many gauges under three states of power; the
 * others each follow one behaviour.
 */
#include "cdu/state.h"
#include "controls/actions/efis.h"
#include "controls/actions/side_panels.h"
#include "controls/panels/gauges.h"
#include "controls/state.h"
#include "core/server/key_handler.h"
#include "datalink/state.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/state.h"
#include "displays/nd/state.h"
#include "displays/units/state.h"
#include "efb/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;
using SmallPanels = FlightDeck;

// Dark and BatteryOnly start cold and differ in the Battery setting, 0 or 1; Engines uses the
// ordinary start, also with the setting at 1.
enum class Power { Dark, BatteryOnly, Engines };
class EveryClickBox : public FlightDeck, public testing::WithParamInterface<Power> {};

// The fixture fails a test in which an exception reaches the module's edge.
TEST_P(EveryClickBox, CanBeClickedWithoutHarm) {
  Configure(GetParam() == Power::Dark ? "Battery=0" : "Battery=1");
  GetParam() == Power::Engines ? Start() : StartCold();
  // The overhead comes last, because it changes the power.
  for (const Gauge& gauge :
       {McpGauge(), DspGauge(Side::Capt), DspGauge(Side::Fo), MfkGauge(Side::Capt), MfkGauge(Side::Fo), WintogGauge(),
        GearAutobrakeGauge(), CaptDuModeGauge(), CaptClockButtonGauge(), CaptCancRecallButtonGauge(), WxrButtonGauge(),
        TfcButtonGauge(), TerrButtonGauge(), StbyPfdGauge(), Gauge{.name = "HUD", .mouse_rects = HudMouseRects()},
        EngStartGauge(), OverheadGauge()}) {
    // A gauge without boxes would pass the loop below untested.
    EXPECT_FALSE(gauge.mouse_rects.empty()) << gauge.name;
    for (const MouseRect& rect : gauge.mouse_rects) {
      // Near the corner, clear of a button in the middle of a knob.
      const Point at = rect.box.Corner() + Point{2, 2};
      if ((rect.mask & mouse::kRightClick) != 0) RightClick(gauge.name, at.x, at.y);
      Click(gauge.name, at.x, at.y);
    }
    EXPECT_FALSE(Shows(gauge.name, "nan"));
  }
  // Lets the module run on with everything the clicks have left behind, so that an exception which
  // only comes up in a later frame is caught too.
  Wait(2);
}
INSTANTIATE_TEST_SUITE_P(, EveryClickBox, testing::Values(Power::Dark, Power::BatteryOnly, Power::Engines),
                         [](const testing::TestParamInfo<Power>& info) -> std::string {
                           switch (info.param) {
                             case Power::Dark: return "Dark";
                             case Power::BatteryOnly: return "OnTheBattery";
                             case Power::Engines: return "WithTheEnginesRunning";
                           }
                           return "Unknown";
                         });

TEST_F(SmallPanels, TheRangeStepsFromTenMilesByMouseAndByVariable) {
  Start();
  RightClick("DSP_CAPT", 195, 130);
  Set("ZX_MCP_R_RANGE_Knob", 3);
  Wait(3);
  EXPECT_EQ(efis[Side::Capt].rng_nm, 20);
  EXPECT_EQ(efis[Side::Fo].rng_nm, 5);
  // These clicks go on from the 5 miles that the variable set, not from the 10 at the start.
  for (int step = 0; step < 4; ++step) Click("DSP_FO", 358, 130);
  EXPECT_EQ(efis[Side::Fo].rng_nm, 0.5);
}

TEST_F(SmallPanels, UnderStdTheBaroKnobsPreselectInTheirOwnUnits) {
  Start();
  Click("DSP_CAPT", 230, 30);
  RightClick("DSP_FO", 430, 30);
  Wait(1);
  Forget();
  Click("DSP_CAPT", 248, 77);
  RightClick("DSP_CAPT", 220, 77);
  for (int step = 0; step < 3; ++step) RightClick("DSP_FO", 390, 77);
  EXPECT_TRUE(Sent(KeyEvent::BaroUp).empty());
  Click("DSP_FO", 415, 77);
  // The event carries sixteenths of a hectopascal. Standard, 29.92 inches, is 1013.21 hPa, and
  // times 16 that is 16211. The captain's step adds 0.01 inch and the first officer's three add 1
  // hPa each, to about 1016.55, which is sent as 16265 when standard is left.
  EXPECT_THAT(Sent(KeyEvent::PutBaro), ElementsAre(16211, 16265));
  RightClick("STBY_PFD", 124, 124);
  EXPECT_EQ(Sent(KeyEvent::BaroUp).size(), 1U);
}

TEST_F(SmallPanels, WeatherAndTerrainExcludeEachOther) {
  NdSettings& nd = nd_settings[Side::Fo];
  OnWxrButton(Side::Fo);
  // Terrain chosen from the menu is not switched off by the button but taken over by it, and
  // weather goes off in exchange.
  nd.nd_terr_on = NdLayer::Menu;
  OnTerrButton(Side::Fo);
  EXPECT_EQ(nd.nd_terr_on, NdLayer::Glareshield);
  EXPECT_EQ(nd.nd_wxr_on, NdLayer::Off);
  OnWxrButton(Side::Fo);
  EXPECT_EQ(nd.nd_terr_on, NdLayer::Off);
  EXPECT_EQ(nd.nd_wxr_on, NdLayer::Glareshield);
}

TEST_F(SmallPanels, TheNdKnobReachesTheMenuWhereverTheNdStands) {
  StartHostOnly();
  for (const DuContentCode content : {42, 47, 31}) {
    display_units.du_fo_inb_mode = content;
    // Cleared on each pass, so that a menu opened for the content before cannot satisfy the check.
    nd_settings[Side::Fo].nd_menu = false;
    for (int step = 0; step < 4; ++step) OnNdMapKnob(Side::Fo, deck::Click::Right);
    OnNdMapKnobPush(Side::Fo);
    EXPECT_TRUE(nd_settings[Side::Fo].nd_menu) << content;
  }

  display_units.du_capt_inb_mode = 8;
  efis[Side::Capt].ndmap_knob = 1;
  PlaceCaptCursorOnNdItem();
  OnNdMapKnobPush(Side::Capt);
  EXPECT_EQ(nd_settings[Side::Capt].nd_mode, NdMode::Plan);
  efis[Side::Capt].ndmap_knob = 10;  // PLAN has no such row
  PlaceCaptCursorOnNdItem();
  EXPECT_EQ(display_units.c_rel, (DuPoint{447, 11}));
}

TEST_F(SmallPanels, CancelTakesElevenMessagesAtATimeAndThenRecalls) {
  crew_alerts.eicas_cautions.resize(14);
  crew_alerts.eicas_advisories.resize(5);
  CountUnrecalledEicasMessages();
  // There are 14 cautions and 5 advisories, 19 messages in all. The first press takes 11 cautions
  // and leaves 3 and 5, the second takes the remaining 8, and the third brings everything back and
  // starts the timer, which must not run before.
  for (const auto& [cautions, advisories] : {std::pair{3, 5}, {0, 0}, {14, 5}}) {
    EXPECT_FALSE(glareshield.eicas_recall_timer.Running());
    OnEicasCancelRecallKey();
    EXPECT_EQ(crew_alerts.shown_caution_count, cautions);
    EXPECT_EQ(crew_alerts.shown_advisory_count, advisories);
  }
  EXPECT_EQ(glareshield.eicas_recall_timer.Left(), RealSeconds(3));
}

TEST_F(SmallPanels, ThePollerPassesOnTheGlareshieldAndFlightBagControls) {
  Start();
  datalink.atis_uplinks.push_back({.status = "RECEIVED"});
  for (const char* variable : {"ZX_MCP_L_CANC_Button", "ZX_MCP_R_FPV_Button", "ZX_MCP_R_TFC_Button",
                               "ZX_MCP_L_ENG_Button", "ZX_EFB_R_PWR_Button", "ZX_EFB_L_DSPL_Button"}) {
    Set(variable, 1);
    Wait(1);
    EXPECT_EQ(Get(variable), 0) << variable;
  }
  Click("DSP_CAPT", 179, 69);
  Click("DSP_FO", 185, 53);
  Wait(1);
  EXPECT_EQ(datalink.atis_uplinks.back().status, "");
  EXPECT_TRUE(efis[Side::Fo].fpv_on);
  EXPECT_EQ(nd_settings[Side::Fo].nd_tfc_on, NdLayer::Glareshield);
  EXPECT_FALSE(glareshield.eicas_eng_button);
  EXPECT_FALSE(efb.unit[Side::Fo].power);
  EXPECT_DOUBLE_EQ(efb.efb_brightness, 0.9);
  EXPECT_TRUE(efis[Side::Capt].mtrs_on);
  EXPECT_TRUE(efis[Side::Fo].mins_baro);
}

TEST_F(SmallPanels, TheLineSelectKeysOfThe3dCockpitAreHit) {
  Start();
  for (int row = 1; row <= kCduRows; ++row) {
    for (const CduKeyCode key : {LeftKey(row), RightKey(row)}) {
      ClickCduKeyFromCockpit(Side::Fo, key);
      EXPECT_EQ(cdus[Side::Fo].lsk, key);
    }
  }
  ClickCduKeyFromCockpit(Side::Fo, CduKeyCode::DepArr);
  EXPECT_TRUE(cdus[Side::Fo].IsFlashing(CduKeyCode::DepArr));
}

TEST_F(SmallPanels, TheKeypadTypesIntoItsOwnScratchpad) {
  Start();
  // Seven clicks leave only four characters, so the expected text cannot be matched to the points
  // one by one.
  for (const Point at : {Point{23, 350}, {68, 154}, {68, 142}, {68, 200}, {91, 350}, {113, 234}, {113, 350}}) {
    Click("MFK_FO", at.x, at.y);
  }
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "Z6-/");
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "");
}

TEST_F(SmallPanels, ThePedestalWorksTheStartSelectorsTheFuelAndTheWindows) {
  Start();
  Forget();
  Click("ENG_START", 120, 380);
  EXPECT_EQ(Sent(KeyEvent::FuelShut2).size(), 1U);
  EXPECT_EQ(engine_controls.left.thrott, FuelControl::Run);
  Click("ENG_START", 120, 380);
  EXPECT_EQ(Sent(KeyEvent::FuelOpen2).size(), 1U);

  Click("WINTOG", 268, 47);
  // Read after the first window click, so that only the click on the pedestal is judged; it has to
  // turn the window's state round.
  const bool overhead_open = host->windows->IsVisible(5015);
  Click("ENG_START", 50, 67);
  EXPECT_NE(host->windows->IsVisible(5015), overhead_open);
}

TEST_F(SmallPanels, TheRightFuelSwitchKeepsItsSoundWhenTheModuleHearsItsOwnEvent) {
  StartHostOnly();
  engine_controls.right.thrott = FuelControl::Cutoff;
  // The right fuel switch is found as the last box of the gauge, so this depends on the order of
  // the boxes. Its handler is called directly, and the event is then handed back by the next line
  // as if heard from the host.
  EngStartGauge().mouse_rects.back().handler({}, mouse::kLeftClick);
  OnSimKeyEvent(KeyEvent::FuelOpen2);
  EXPECT_EQ(sounds.click_sound_request, ClickCode::FuelRun);
}

TEST_F(SmallPanels, TheStartKnobReturnsToNormEvenAfterTheSelectorHasSprungBack) {
  StartHostOnly();
  const auto turn = [](MouseFlags button) { EngStartGauge().mouse_rects.front().handler({}, button); };
  turn(mouse::kLeftClick);
  turn(mouse::kLeftClick);
  EXPECT_EQ(engine_controls.left.start_selector, StartSelector::Start);
  // The selector springs back by itself, but the knob has its own position and still stands at the
  // left start. The first right turn therefore only brings it to the middle; a knob that followed
  // the selector would start the right engine one turn too early.
  engine_controls.left.start_selector = StartSelector::Norm;
  turn(mouse::kRightClick);
  EXPECT_EQ(engine_controls.left.start_selector, StartSelector::Norm);
  turn(mouse::kRightClick);
  EXPECT_EQ(engine_controls.right.start_selector, StartSelector::Start);
}

TEST_F(SmallPanels, TheAutobrakeSelectorStopsAtItsEnds) {
  Start();
  for (int step = 0; step < 3; ++step) Click("GEAR_AUTOBRAKE", 90, 250);
  EXPECT_EQ(Get("auto_brake_switch"), -1);
  PutInFlight({46.5, -122.4}, 8000, 180, 250);  // a landing setting does not latch on the ground
  Wait(1);
  // From -1 to 6 takes seven steps, so the last two of the nine push against the end.
  for (int step = 0; step < 9; ++step) RightClick("GEAR_AUTOBRAKE", 90, 250);
  EXPECT_EQ(Get("auto_brake_switch"), 6);
}

TEST_F(SmallPanels, TheMasterLightAcknowledgesACaution) {
  StartHostOnly();
  Set("ZX_MCP_AnnunR_CAUT", 1);
  annunciators.master_caution_lit = sounds.caution_sound_played = true;
  // One press puts out the lamp, records the reset and clears the mark that the caution sound has
  // been played.
  OnMasterWarningButton();
  EXPECT_EQ(Get("ZX_MCP_AnnunR_CAUT"), 0);
  EXPECT_TRUE(annunciators.master_caution_reset);
  EXPECT_FALSE(sounds.caution_sound_played);
}

}  // namespace
}  // namespace k40::deck
