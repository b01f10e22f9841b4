#include <cmath>

#include "autoflight_rig.h"
#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/lateral/steering.h"
#include "fbw/autoflight/vertical/pitch_commands.h"

namespace k40::fbw {
namespace {

using AutoflightLaws = AutoflightRig;

// The worked values are those of one run at real time.
constexpr Span kAnEighteenth{1};

TEST_F(AutoflightLaws, RollServoIsLimitedAndLaggedByAirspeed) {
  Fly(200, 3000);
  Set(Token::BankLeft, 10);
  EXPECT_DOUBLE_EQ(BankToRollCommand(0, kAnEighteenth), -7500 * 0.2);

  Fly(250, 3000);
  Set(Token::HeadingMag, 1);
  lateral.prev_heading = 359;  // as a direction law left it in the step before
  lateral.prev_heading_tick = schedule.ticks_flown - 1;
  EXPECT_DOUBLE_EQ(HeadingToFdBank(358, kAnEighteenth), 2 * 3 + 10 * 2);
  // Read by a mode that steered a cycle ago, before one that flew by the bank, the heading gives no turn rate.
  lateral.prev_heading = 300;
  lateral.prev_heading_tick = schedule.ticks_flown - kStepsPerCycle;
  EXPECT_DOUBLE_EQ(HeadingToFdBank(358, kAnEighteenth), 2 * 3);
  Fly(160, 3000);
  EXPECT_EQ(HeadingToFdBank(300, kAnEighteenth), 20);
}

// Above 400 kt true the track law banks less, and from just above it its servo is softer.
TEST_F(AutoflightLaws, TrackLawBanksAndSteersLessAboveFourHundredKnotsTrue) {
  struct Case {
    double true_kt, track_error, bank, aileron;
  };
  constexpr double kAileronStop = 12500 / (0.011 * 250);  // at 250 kt indicated, where a call moves 0.16 of the way
  Fly(250, 3000);
  for (const Case& c : {Case{399, 20, 27, kAileronStop * 0.16},
                        {400, 20, 19, kAileronStop * 0.16},
                        {400, 2, 4, 900 * 4 * 0.16},
                        {401, 2, 4, 600 * 4 * 0.16}}) {
    bench.expressions["(A:AIRSPEED TRUE, knots)"] = c.true_kt;
    Set(Token::TrackMagRad, Radians(100 + c.track_error));
    lateral.prev_heading = 0;
    autoflight.ap_roll_cmd = 0;
    EXPECT_NEAR(TrackToRollCommand(100, kAnEighteenth), c.aileron, 1e-6)
        << c.true_kt << " kt, " << c.track_error << " degrees";
    EXPECT_NEAR(lateral.bank_cmd, c.bank, 1e-9) << c.true_kt << " kt, " << c.track_error << " degrees";
  }
}

// A frame at 16x whose track error closes from just past the bank's limit: real time's 16 runs over its hold each
// steer from the track as the turn has moved it on, and leave the limit from the third on. The frame sends their mean,
// by hand (2 x 27 + the sum of 27.4 - 0.24 i for i = 2 to 15) / 16, where it sent the limit for the whole hold.
TEST_F(AutoflightLaws, LongFrameLeavesTheBankLimitAsRealTimesRunsOverItsHold) {
  constexpr double kTarget = 100, kError = 14, kStep = -0.12;  // degrees, the step a run
  constexpr int kRuns = 16;
  const auto steer_from = [&](double track, Span span) {
    Set(Token::TrackMagRad, Radians(track));
    Set(Token::HeadingMag, track);
    TrackToRollCommand(kTarget, span);
    return lateral.bank_cmd;
  };
  Fly(250, 7000);
  bench.expressions["(A:AIRSPEED TRUE, knots)"] = 300;
  double real_time = 0;
  for (int run = 0; run < kRuns; ++run) {
    PassFrame();
    lateral.prev_heading = kTarget + kError + kStep * (run - 1);
    lateral.prev_heading_tick = schedule.ticks_flown - 1;
    real_time += steer_from(kTarget + kError + kStep * run, kAnEighteenth) / kRuns;
  }
  EXPECT_NEAR(real_time, (2 * 27 + 14 * 27.4 - 0.24 * 119) / kRuns, 1e-9);

  PassFrame(kRuns);
  lateral.prev_heading = kTarget + kError - kStep * kRuns;
  lateral.prev_heading_tick = schedule.ticks_flown - 1;
  lateral.heading_rate.Restart();
  EXPECT_NEAR(steer_from(kTarget + kError, Span{kRuns}), real_time, 1e-9);
}

TEST_F(AutoflightLaws, PitchLawsGiveTheirWorkedValues) {
  Fly(220, 30000);
  vertical.vs_err_prev = 1000;
  EXPECT_DOUBLE_EQ(VerticalSpeedToPitchCommand(1000, kAnEighteenth), 0.175375);

  Fly(220, 5000);
  SetVerticalSpeed(700);
  EXPECT_NEAR(AirspeedToPitchCommand(250, kAnEighteenth), (0.48 * 25 + 0.0019 * 125) * -0.13 / 2, 1e-9);

  mcp.altsel_timer.Run(RealSeconds(3));
  EXPECT_NEAR(AltitudeToVerticalSpeedCommand(6000, kAnEighteenth), 700, 1e-9);
  SetVerticalSpeed(0);
  EXPECT_DOUBLE_EQ(AltitudeToVerticalSpeedCommand(5060, kAnEighteenth), 60 + 0.022 * 120);

  Fly(150, 1000);
  Set(Token::StaticTemp, 10);
  EXPECT_EQ(TakeoffSafetySpeed(200000, 5), 157);
}

// The speed laws on the elevator add to their integral by the time that a run covers: one run over four eighteenths of
// a simulated second adds as much as four runs over one, as the autothrottle's servo does to the same integral.
TEST_F(AutoflightLaws, SpeedIntegralGrowsBySimulatedTime) {
  Fly(240, 5000);
  for (double (*law)(double, Span) : {AirspeedToPitchCommand, TogaPitchTarget}) {
    vertical.spd_integ = 0;
    law(250, Span{4});
    const double over_one_run = vertical.spd_integ;
    vertical.spd_integ = 0;
    for (int run = 0; run < 4; ++run) law(250, kAnEighteenth);
    EXPECT_GT(over_one_run, 0);
    EXPECT_DOUBLE_EQ(over_one_run, vertical.spd_integ);
  }
}

// A long frame's runs add to the speed's sum each under the limit that real time's run would set, by the airspeed that
// it would read on the way from the frame before's. At 2x on 3 frames a second the speed law flies six runs a frame;
// here the frame's speed comes within 9 kt of the selected one, where the limit widens from 800 to 2,500, and only its
// runs past the band's edge add to the sum, as real time's: 800 + 5 x (8.95 + 8.85), where the frame's limit alone let
// all six take it to 1,065.5.
TEST_F(AutoflightLaws, LongFrameAddsEachRunToTheSpeedSumUnderItsOwnLimit) {
  constexpr double kSelected = 280;
  constexpr double kFrom = 270.55;  // 9.45 kt short
  constexpr double kTo = 271.15;    // 8.85 kt short
  constexpr int kRuns = 6;
  vertical.spd_integ = 800;
  for (int run = 1; run <= kRuns; ++run) {
    Fly(kFrom + (kTo - kFrom) * run / kRuns, 10000);
    PassFrame(1, 2);
    AirspeedToPitchCommand(kSelected, kAnEighteenth);
  }
  const double real_time = vertical.spd_integ;
  EXPECT_NEAR(real_time, 800 + 5 * (8.95 + 8.85), 1e-9);

  vertical.spd_integ = 800;
  for (const double knots : {kFrom, kTo}) {
    Fly(knots, 10000);
    PassFrame(2, 6);
    AirspeedToPitchCommand(kSelected, Span{kRuns});
  }
  EXPECT_NEAR(vertical.spd_integ, real_time, 1);  // the frame's runs add at its own error, 8.85
}

TEST_F(AutoflightLaws, NothingDividesByZero) {
  host_state.frame_sim_speed = 0.5;
  EXPECT_TRUE(std::isfinite(AltitudeToVerticalSpeedCommand(0, kAnEighteenth)));
  EXPECT_TRUE(std::isfinite(TrackToRollCommand(90, kAnEighteenth)));
  EXPECT_EQ(AirspeedOfMach(0.8), 250);
  mcp.fpa_select = true;
  EngageAt(250, 3000);
  EXPECT_EQ(Modes()[1], 3);
  EXPECT_EQ(mcp.fpa_tgt, 0);
}

}  // namespace
}  // namespace k40::fbw
