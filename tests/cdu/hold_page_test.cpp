/*
 * Checks entries on the hold page and the arming of the hold's exit, starting from a hold made at
 * the aircraft's present position. Pattern entries show at once, while an exit waits for Exec.
 */
#include "cdu_fixture.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

class HoldPage : public CduTest {
 protected:
  void SetUp() override {
    CduTest::SetUp();
    ActivateRoute();
    // Position and speed are set before the keys, since R6 makes the hold from where the aircraft
    // is.
    flight.plane_pos = {46.9, -122};
    flight.ground_speed = 240;
    Press(Hold);
    Press(R6);
  }
};

TEST_F(HoldPage, AHoldAtThePresentPositionTakesItsPattern) {
  EXPECT_TRUE(Shows("RTE HOLD") && Shows("WPT01") && Shows("1.0   MIN"));
  Put("270/L", L3);
  Put("5", L5);
  Put("230", R5);
  // A leg distance replaces the leg time, which turns to dashes.
  EXPECT_TRUE(Shows("270/L TURN") && Shows("5.0") && Shows("-.-  MIN") && Shows("230"));

  const std::pair<const char*, CduKeyCode> refused[] = {{"090", L3}, {"400/R", L3}, {"090/X", L3}, {"/R", L3},
                                                        {"0", L4},   {"1E9", L5},   {"9999", R5}};
  for (const auto& [entry, key] : refused) {
    Put(entry, key);
    EXPECT_THAT(NewestMessage(), testing::HasSubstr("ENTRY NOT ALLOWED")) << entry;
    // A refused entry stays in view and leaves the earlier pattern untouched.
    EXPECT_TRUE(Shows(entry) && Shows("270/L TURN") && Shows("5.0") && Shows("230")) << entry;
  }
}

TEST_F(HoldPage, TheExitWaitsForExecHoweverOftenItIsPressed) {
  Press(Exec);
  EXPECT_FALSE(Shows("EXIT HOLD>"));
  holding.hold_leg = 2;
  Press(R6);
  Press(L6);
  EXPECT_TRUE(Shows("EXIT HOLD>"));
  EXPECT_FALSE(pending_entries.pending_hold_exit);

  Press(R6);
  // A second press must not disarm the exit.
  Press(R6);
  EXPECT_TRUE(Shows("MOD") && Shows("EXIT ARMED>"));
  Press(Exec);
  EXPECT_EQ(holding.hold_exit_state, HoldExit::ExitNow);
}

}  // namespace
}  // namespace k40::deck
