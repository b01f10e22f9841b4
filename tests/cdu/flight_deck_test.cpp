#include "fixture/flight_deck.h"

#include <filesystem>
#include <string>

#include "cdu/keypad.h"
#include "cdu/state.h"
#include "interface/cdu_keys.h"
#include "platform/keyboard.h"

namespace k40::deck {
namespace {

using CduOnDeck = FlightDeck;

TEST_F(CduOnDeck, EachPilotTypesAndSelectsOnTheirOwnHalfOfTheLowerUnit) {
  Start();
  Set("sim.fuel_left", 30000);
  Set("sim.fuel_right", 30000);
  Set("sim.fuel_center", 40000);
  Cdu("INIT_REF 341 3L 10 4L 350 1R");
  Cdu("+1.5/-22 CLR 5R", Side::Fo);
  EXPECT_TRUE(ShowsAll("du5", {"441.0", "LB CALC", "10.0", "FL350", "+1.5/-2.0"}));

  Cdu("1000 2R");
  EXPECT_TRUE(Shows("du5", "INVALID ENTRY"));
  Click("du5", 220, 350);
  Frames(9);
  EXPECT_FALSE(Shows("du5", "INVALID ENTRY"));
}

TEST_F(CduOnDeck, AClickOnTheScratchpadCapturesThePcKeyboard) {
  Start();
  Click("du5", 383, 210);
  for (const int key : {int{'4'}, pc_key::kRight, pc_key::kUp, pc_key::kEnter}) pilot().PressPcKey(key);
  EXPECT_TRUE(Shows("du5", "+4.0/+0.0"));
  EXPECT_TRUE(cdus[Side::Fo].keyboard_capture);
}

// A hardware keypad, or the cockpit model, holds a key's variable at 1 while the key is down. Each key here is down for
// one frame and the next goes down on the frame after; a key typed twice is let go for a frame in between.
void PressOnKeypad(FlightDeck& deck, Side side, std::string_view word) {
  std::string held;
  for (const char c : word) {
    const std::string key = CduKeyVariable(side, std::string(1, c));
    if (key == held) deck.Frames(1);
    deck.Set(key, 1);
    deck.Frames(1);
    deck.Set(key, 0);
    held = key;
  }
  deck.Frames(2);
}

TEST_F(CduOnDeck, KeysThroughTheKeypadVariablesComeInTheOrderPressed) {
  constexpr struct {
    const char* word;
    Side side;
    double rate;
    bool paused;
  } kCases[] = {
      {"KSEA", Side::Capt, 16, false},
      {"ZEBRA", Side::Fo, 1, false},
      {"ABBA", Side::Capt, 1, true},
      {"KLLM", Side::Fo, 16, true},
  };
  Start();
  for (const auto& [word, side, rate, paused] : kCases) {
    cdus[side].scratchpad.clear();
    Set("sim.rate", rate);
    Set("sim.paused", paused);
    PressOnKeypad(*this, side, word);
    EXPECT_EQ(cdus[side].scratchpad, word) << rate << "x" << (paused ? ", paused" : "");
  }
}

TEST_F(CduOnDeck, AKeyHeldDownTypesOnce) {
  constexpr const char* kKey = "ZX_FMC_L_A_Button";
  Start();
  for (int frame = 0; frame < 40; ++frame) {
    Set(kKey, 1);  // as a cockpit writes it for as long as the finger stays
    Frames(1);
  }
  Set(kKey, 0);
  Frames(1);
  Set(kKey, 1);  // a cockpit that leaves the press for the module to clear
  Frames(20);
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "AA");
  EXPECT_EQ(Get(kKey), 0);
}

// Typed at 16x, when a frame is nearly a simulated second, the words still read as typed.
TEST_F(CduOnDeck, ScriptedTypingAtTheHighestRateKeepsEveryKeyInOrder) {
  Start();
  Set("sim.rate", 16);
  for (const char* word : {"KSEAKPDX", "ZEBRA", "ABBA", "KLLM"}) {
    cdus[Side::Capt].scratchpad.clear();
    Cdu(word);
    EXPECT_EQ(cdus[Side::Capt].scratchpad, word);
  }
  cdus[Side::Capt].scratchpad.clear();
  Cdu("INIT_REF 6L FAST 5R");
  EXPECT_TRUE(std::filesystem::exists(PathOf("Veltrane/ZXK40/PanelStates/FAST.PNL")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("Veltrane/ZXK40/PanelStates/AFST.PNL")));
}

}  // namespace
}  // namespace k40::deck
