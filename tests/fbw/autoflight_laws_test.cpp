#include <cmath>

#include "autoflight_rig.h"
#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/lateral/steering.h"
#include "fbw/autoflight/vertical/pitch_commands.h"

namespace k40::fbw {
namespace {

using AutoflightLaws = AutoflightRig;

TEST_F(AutoflightLaws, RollServoIsLimitedAndLaggedByAirspeed) {
  Fly(200, 3000);
  Set(Token::BankLeft, 10);
  EXPECT_DOUBLE_EQ(BankToRollCommand(0), -7500 * 0.2);

  Fly(250, 3000);
  Set(Token::HeadingMag, 1);
  lateral.prev_heading = 359;
  EXPECT_DOUBLE_EQ(HeadingToFdBank(358), 2 * 3 + 10 * 2);
  Fly(160, 3000);
  EXPECT_EQ(HeadingToFdBank(300), 20);
}

TEST_F(AutoflightLaws, PitchLawsGiveTheirWorkedValues) {
  Fly(220, 30000);
  vertical.vs_err_prev = 1000;
  EXPECT_DOUBLE_EQ(VerticalSpeedToPitchCommand(1000), 0.175375);

  Fly(220, 5000);
  SetVerticalSpeed(700);
  EXPECT_NEAR(AirspeedToPitchCommand(250), (0.48 * 25 + 0.0019 * 125) * -0.13 / 2, 1e-9);

  mcp.altsel_timer = 3;
  EXPECT_NEAR(AltitudeToVerticalSpeedCommand(6000), 700, 1e-9);
  SetVerticalSpeed(0);
  EXPECT_DOUBLE_EQ(AltitudeToVerticalSpeedCommand(5060), 60 + 0.022 * 120);

  Fly(150, 1000);
  Set(Token::StaticTemp, 10);
  EXPECT_EQ(TakeoffSafetySpeed(200000, 5), 157);
}

TEST_F(AutoflightLaws, NothingDividesByZero) {
  host_state.frame_sim_speed = 0.5;
  EXPECT_TRUE(std::isfinite(AltitudeToVerticalSpeedCommand(0)));
  EXPECT_TRUE(std::isfinite(TrackToRollCommand(90)));
  EXPECT_EQ(AirspeedOfMach(0.8), 250);
  mcp.fpa_select = true;
  EngageAt(250, 3000);
  EXPECT_EQ(Modes()[1], 3);
  EXPECT_EQ(mcp.fpa_tgt, 0);
}

}  // namespace
}  // namespace k40::fbw
