#include "fixture/flight_deck.h"

#include "cdu/state.h"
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

}  // namespace
}  // namespace k40::deck
