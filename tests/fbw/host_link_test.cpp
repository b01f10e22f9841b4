#include "fbw/host_link.h"

#include "fbw/systems/systems.h"
#include "platform/aircraft.h"
#include "server_rig.h"

namespace k40::fbw {
namespace {

class HostReadings : public ServerRig {};

constexpr const char* kAirspeed = "(A:AIRSPEED INDICATED, knots)";
constexpr const char* kCentreTank = "(A:FUEL TANK CENTER QUANTITY, Gallons)";

// Within a frame a value read twice is asked of the host once, unless the module has since sent the aircraft
// something that may change it.
TEST_F(HostReadings, AFrameReadsEachValueOnceUntilTheModuleActsOnTheAircraft) {
  struct Case {
    const char* between;
    void (*act)();
    bool fresh;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a named variable written", [] { WriteNamed("zx_any", 1); }, false},
      {"a key event", [] { SendKeyEvent(KeyEvent::DialSpeed, 150); }, true},
      {"an event to the aircraft", [] { SendToAircraft(FbwClientEventId::AileronSet, 0); }, true},
      {"the tanks filled", [] { SetFuelTankGallons(1, 2, 3); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    Set(Token::DialledSpeed, 170);
    bench.expressions[kAirspeed] = 160;
    const AircraftReadings::Frame frame;
    EXPECT_EQ(ReadToken(Token::DialledSpeed), 170);
    EXPECT_EQ(ReadExpression(kAirspeed), 160);
    Set(Token::DialledSpeed, 148);
    bench.expressions[kAirspeed] = 150;
    c.act();
    EXPECT_EQ(ReadToken(Token::DialledSpeed), c.fresh ? 148 : 170);
    EXPECT_EQ(ReadExpression(kAirspeed), c.fresh ? 150 : 160);
  }
}

// Clicks, render passes and messages come between frames, and a named variable read through the calculator may
// have been written by the module itself.
TEST_F(HostReadings, OutsideAFrameAndForNamedVariablesEveryReadGoesToTheHost) {
  Set(Token::DialledSpeed, 170);
  EXPECT_EQ(ReadToken(Token::DialledSpeed), 170);
  Set(Token::DialledSpeed, 148);
  EXPECT_EQ(ReadToken(Token::DialledSpeed), 148);

  const AircraftReadings::Frame frame;
  bench.expressions["(L:DoorL1, bool)"] = 0;
  EXPECT_EQ(ReadExpression("(L:DoorL1, bool)"), 0);
  bench.expressions["(L:DoorL1, bool)"] = 1;
  EXPECT_EQ(ReadExpression("(L:DoorL1, bool)"), 1);
}

// The module reads the tanks before each transfer that it makes: a second transfer in the same frame starts from
// what the first left.
TEST_F(HostReadings, TwoFuelTransfersInOneFrameBothCount) {
  Fly(250, 10000);
  bench.expressions["(A:TOTAL WEIGHT,pounds)"] = 430000;
  SetFuelTankGallons(700, 1000, 1000);
  for (const char* button : {"ZX_OH_FUEL_ARM_Button", "ZX_OH_NZL_L_Button"}) WriteNamed(button, 1);
  {
    const AircraftReadings::Frame frame;
    RunAtStep(UpdateFuelSystem, 2);  // the centre tank scavenged into the mains, and the mains jettisoned
  }
  // Each over the frame's eighteenth of a simulated second.
  EXPECT_NEAR(bench.expressions[kCentreTank], 700 - 0.4 / 18, 1e-9);
  EXPECT_NEAR(ReadFuelTankLeftMainGallons(), 1000 + (0.2 - 1.56) / 18, 1e-9);
  EXPECT_NEAR(ReadFuelTankRightMainGallons(), 1000 + (0.2 - 1.56) / 18, 1e-9);
}

}  // namespace
}  // namespace k40::fbw
