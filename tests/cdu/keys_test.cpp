/*
 * Follows input from the keypad, mouse clicks and the PC keyboard into the scratchpad, the page
 * and the messages. Some input acts at once and some waits for the next Draw, so the place of each
 * Draw in a test matters. Scratchpad and page belong to one pilot's unit, while the PC keyboard is
 * captured by one unit at a time.
 */
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu_fixture.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using CduKeys = CduTest;

TEST_F(CduKeys, KeypadEditsTheScratchpad) {
  const std::string full(24, 'A');
  // A repeated minus switches the sign: "5---" goes 5-, 5+, 5-. At 24 characters a letter or minus
  // is refused but a blank is still added. DELETE is a message over the entry, so a backspace
  // removes it and keeps AB, whereas a blank clears both.
  const struct {
    std::string keys, entry, message;
  } cases[] = {
      {"-", "-", ""},
      {"--", "+", ""},
      {"5---", "5-", ""},
      {full + "B-", full, ""},
      {full + " ", full + " ", ""},
      {"AB\b\b\b", "", ""},
      {"AB\x7f", "AB", "DELETE"},
      {"AB\x7f\b", "AB", ""},
      {"AB\x7f ", "", ""},
  };
  for (const auto& [keys, entry, message] : cases) {
    // Starts each case from an empty unit, so no text or message carries over.
    cdu() = {};
    Type(keys);
    Draw();
    EXPECT_EQ(cdu().scratchpad, entry) << keys;
    EXPECT_EQ(cdu().scratchpad_message, message) << keys;
    EXPECT_EQ(Shows("DELETE"), !message.empty()) << keys;
  }
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "");
}

TEST_F(CduKeys, EitherExecKeepsWhatTheCrewEntered) {
  // Each pilot's turn uses both routes to EXEC, the direct call first and the keypad code after
  // it.
  for (const Side pilot : kSides) {
    EnterRoute();
    OnFmcExecKey(pilot);
    ASSERT_EQ(route.fms_fpln_active, RouteState::Entered) << "not activated yet";
    // Until the plan is marked as edited, EXEC leaves the route merely entered.
    OnFlightPlanEdited();
    takeoff_ref = {.to_flaps = 15, .v1_entry = 142};
    perf.vr = 148;
    perf.vref = 139;

    OnFmcKey(pilot, kKeypadExec);
    EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
    // V1 was typed on the takeoff page as v1_entry and reaches perf.v1 through EXEC; the other
    // speeds must survive it.
    EXPECT_EQ(perf.v1, 142);
    EXPECT_EQ(perf.vr, 148);
    EXPECT_EQ(perf.vref, 139);
    EXPECT_EQ(takeoff_ref.to_flaps, 15);
    EXPECT_EQ(approach_ref.ldg_flaps, 30);
  }
}

TEST_F(CduKeys, AClickReachesThePageOnce) {
  // The key's edge lies between x = 9, which misses, and x = 10, which hits.
  ClickCdu(side, {9, 182});
  Draw();
  EXPECT_EQ(cdu().fms_page, CduPageId::Ident);

  ClickCdu(side, {10, 182});
  Draw();
  Draw();  // 6L of the index would open ANNOUNCEMENT STATUS
  EXPECT_EQ(cdu().fms_page, CduPageId::InitRefIndex);
  EXPECT_EQ(cdus[Side::Fo].fms_page, CduPageId::Ident);
}

TEST_F(CduKeys, HoldAsksForAFixUntilThereIsAHold) {
  ActivateRoute();
  ClickCdu(side, {85, 258});
  EXPECT_EQ(cdu().fms_page, CduPageId::Legs);
  EXPECT_EQ(route_pages.legs_page_mode, LegsPageMode::HoldAt);
  PressCduKey(side, Legs);
  EXPECT_EQ(route_pages.legs_page_mode, LegsPageMode::Normal);

  AddHoldAtLeg(2, 1);
  PressCduKey(side, Hold);
  EXPECT_EQ(cdu().fms_page, CduPageId::RteHold);
}

TEST_F(CduKeys, ClrMsgTakesAwayTheNewestMessageWhenItsFlashEnds) {
  PostFmcMessage(side, Message::CostIndexHelp, "OLDER");
  PostFmcMessage(side, Message::AirportNotFound, "NEWER", MessageClass::Amber);
  ClickCdu(side, {220, 350});
  // Half a second: the flash, and the message, are still there a real eighteenth before its end.
  constexpr RealSeconds kTick(1.0 / 18);
  // Eight ticks are 0.44 seconds; the two below make 0.56 and pass the end of the flash.
  for (int run = 0; run < 8; ++run) CountDownCduKeyFlashes(kTick);
  Draw();
  EXPECT_EQ(ColorOf("NEWER"), White());
  EXPECT_EQ(ColorOf("IN DATABASE"), Amber());
  EXPECT_TRUE(Shows("2"));

  for (int run = 0; run < 2; ++run) CountDownCduKeyFlashes(kTick);
  Draw();
  EXPECT_FALSE(Shows("NEWER"));
  EXPECT_TRUE(Shows("OLDER"));
}

// The text box holds six rows of 31 characters. A name of any length keeps its first row and the end of the rest, with
// its extension, and the reason below it; a UTF-8 name is drawn in its own characters.
TEST_F(CduKeys, AMessageFitsItsPaneWhateverTheName) {
  std::string told(150, 'A');
  told.append("\xC3\x9C.PNL\nFILE CUT OFF");
  PostFmcMessage(side, Message::PanelStateLoadFailed, told);
  Draw();
  EXPECT_TRUE(Shows(std::string(31, 'A')));
  // Two dots, 24 letters and the five characters of the ending make exactly 31. The two UTF-8
  // bytes C3 9C are drawn as the single character DC.
  EXPECT_TRUE(Shows(".." + std::string(24, 'A') + "\xDC.PNL"));
  EXPECT_TRUE(Shows("FILE CUT OFF"));

  // A line of the system's own that is longer than a row breaks at a blank.
  PostFmcMessage(side, Message::WeatherDataNotFound);
  Draw();
  // With FOUND the line would be 32 characters, one too many.
  EXPECT_TRUE(Shows("ACTIVESKY WEATHER DATA NOT"));
  EXPECT_TRUE(Shows("FOUND"));
}

TEST_F(CduKeys, PcKeyboardTypesIntoTheCduThatCapturedIt) {
  Strike('X');
  ClickCdu(Side::Capt, {100, 210});
  EXPECT_TRUE(keyboard_captured);
  // Keys that go down together are typed in key order, J before K, and holding them for a second
  // frame adds nothing.
  HoldKeys({'K', 'J'});
  HoldKeys({'K', 'J'});
  HoldKeys({pc_key::kShift, 'Q'});
  // Q was already down with Shift, so letting go of Shift is not a new press and types nothing.
  HoldKeys({'Q'});
  Strike('7');
  Strike('8');
  Strike(pc_key::kBackspace);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "JK7");

  ClickCdu(Side::Fo, {100, 210});
  Strike('F');
  // A second click on the same scratchpad gives the keyboard back, so the G goes nowhere.
  ClickCdu(Side::Fo, {100, 210});
  Strike('G');
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "JK7");
  EXPECT_EQ(cdus[Side::Fo].scratchpad, "F");
  EXPECT_FALSE(keyboard_captured);
}

TEST_F(CduKeys, AThirdCommandReplacesTheSecond) {
  ToggleCduKeyboardCapture(side);
  // Draw carries out one waiting command at a time. Right is kept as the first, and Up takes the
  // place of Down, so the focus goes to R6 and then R5.
  for (const int key : {pc_key::kRight, pc_key::kDown, pc_key::kUp}) HoldKeys({key});
  Draw();
  EXPECT_EQ(cdu().focus_key, R6);
  Draw();
  EXPECT_EQ(cdu().focus_key, R5);
}

TEST_F(CduKeys, APilotFillsInPerfInitFromThePcKeyboardAlone) {
  ToggleCduKeyboardCapture(side);
  Strike(pc_key::kDown);
  Strike(pc_key::kEnter);
  EXPECT_TRUE(Shows("GR  WT")) << "INIT REF opens PERF INIT in the same frame";

  // Each Enter also moves the focus on, so no arrow keys are needed; the empty first field just
  // passes its line. Weights are typed in thousands and the cruise altitude in hundreds of feet.
  for (const std::string_view field : {"", "341", "10", "350", "80"}) {
    for (const char character : field) Strike(character);
    Strike(pc_key::kEnter);
  }
  EXPECT_EQ(flight.zero_fuel_weight, 341000);
  EXPECT_EQ(perf.cruise_alt, 35000);
  EXPECT_EQ(perf.cost_index, 80);
  EXPECT_EQ(cdu().focus_key, R4);
}

TEST_F(CduKeys, AnUnknownPageNumberShowsOnlyTheFrame) {
  // The number lies outside the known pages, and neither drawing nor a line key may fail on it.
  Open(static_cast<CduPageId>(-7));
  Press(L1);
  EXPECT_TRUE(Shows("EXEC"));
  EXPECT_FALSE(Shows("IDENT"));
}

}  // namespace
}  // namespace k40::deck
