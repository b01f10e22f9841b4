#include <algorithm>
#include <optional>
#include <string>

#include "autoflight_rig.h"
#include "fbw/thrust/engine_model.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

class Thrust : public AutoflightRig {
 protected:
  double GreenLine() {
    Seconds(2);
    return ReadNamed("ZX_FADEC_Green_Line");
  }
  // Level at 250 kt and 21,000 ft with the directors on, and 30,000 ft selected.
  void CruiseBelowTheSelectedLevel() {
    Set(Token::DirectorOn, 1);
    Fly(250, 21000);
    SelectAltitude(30000);
  }
};

TEST_F(Thrust, TakeoffRatingFollowsDerateAntiIceAndVariant) {
  SetAltitude(2000);
  EXPECT_NEAR(GreenLine(), 96.7, 1e-9);
  WriteNamed("ZX_FMC_TO_Derate", 1);
  EXPECT_NEAR(GreenLine(), 90.2, 1e-9);
  Set(Token::WingHeat, 1);
  airframe.variant_code = 9;
  EXPECT_NEAR(GreenLine(), 90.2 - 0.6 + 2.2, 1e-9);
  EXPECT_NEAR(ReadNamed("zx_efb_thr_ref"), 96.7 + 5.2, 1e-9);
  Seconds(4);
  EXPECT_EQ(ReadNamed("ZX_FADEC_Amber_Line"), 111.5);
}

// A go-around after a derated takeoff gets the green line of one after a full-thrust takeoff; back on the runway
// the crew's derate and assumed temperature rate the next takeoff again.
TEST_F(Thrust, AGoAroundIsRatedInFullAfterADeratedTakeoff) {
  constexpr double kTakeoffFlaps = 4681, kLandingFlaps = 14043;
  WriteNamed("zx_thrust_reduction_ht", 1500);
  const auto fly_to_a_go_around = [this](double assumed_celsius, int derate) {
    WriteNamed("ZX_FMC_Flex_Temp", assumed_celsius);
    WriteNamed("ZX_FMC_TO_Derate", derate);
    Set(Token::FlapDetentScaled, kTakeoffFlaps);
    Fly(0, kOnWheelsFt);
    const double takeoff = GreenLine();
    Fly(180, 1600);  // the thrust reduction
    Seconds(2);
    EXPECT_EQ(ReadNamed("zx_thrust_limit"), 3);
    Set(Token::FlapDetentScaled, kLandingFlaps);
    Fly(150, 1000);
    const double go_around = GreenLine();
    EXPECT_EQ(ReadNamed("zx_thrust_limit"), 1);
    return std::pair(takeoff, go_around);
  };
  const auto [full_takeoff, full_go_around] = fly_to_a_go_around(kNoFlexTemp, 0);
  const auto [derated_takeoff, derated_go_around] = fly_to_a_go_around(62, 1);
  EXPECT_LT(derated_takeoff, full_takeoff - 10);
  EXPECT_EQ(derated_go_around, full_go_around);

  Fly(40, kOnWheelsFt);
  EXPECT_EQ(GreenLine(), derated_takeoff);
  EXPECT_EQ(ReadNamed("ZX_FMC_Flex_Temp"), 62);
}

// The main module names the variant some seconds after the start; until then the line must not creep.
TEST_F(Thrust, AmberLineOfTheK40_8StaysAtItsStartValue) {
  airframe.variant_code = 7;
  WriteNamed("zxk40_Variant", 0);
  Seconds(6);
  WriteNamed("zxk40_Variant", 8);
  Seconds(60);
  EXPECT_EQ(ReadNamed("ZX_FADEC_Amber_Line"), 98);
}

// The K40-9's line of the first family creeps by its step to its stop as many seconds of the flight after the variant
// is named as at real time: once a real second, at 16x it crept for over a minute of the flight.
TEST_F(Thrust, AmberLineCreepsToItsStopInTheFlightsSecondsAtEveryRate) {
  struct HostFrames {
    double rate;
    int ticks;  // a frame's
  };
  std::optional<double> real_time_s;
  for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{2, 6}}) {
    const std::string at = Format("%gx on %d ticks a frame", host.rate, host.ticks);
    thrust_limits.amber_line = 98;
    airframe.variant_code = 9;
    const double frame_s = host.rate * host.ticks / kTicksPerSecond;
    double second = 0;
    for (; second < 200 && ReadNamed("ZX_FADEC_Amber_Line") < 111.5; second += frame_s) {
      PassFrame(host.rate, host.ticks);
      UpdateThrustLimits();
    }
    RecordProperty("stop_after_" + at, Format("%.2f", second));
    ASSERT_EQ(ReadNamed("ZX_FADEC_Amber_Line"), 111.5) << at;
    if (!real_time_s) real_time_s = second;
    // A step a second of the flight, within the frame that stands for its moment.
    EXPECT_NEAR(second, *real_time_s, 1 + frame_s) << at;
    WriteNamed("ZX_FADEC_Amber_Line", 0);
  }
}

// At the level-off the limit goes from the climb's to the cruise's, and the lever of the green line, which caps the
// autothrottle's, comes back to the new line as many seconds of the flight after it as at real time, whatever the
// moment in the cycle: 90 per cent of the way within 5.9 s at real time. Worked out once a real second, at 16x it stood
// at the climb's lever for up to 16 s of the flight, and at 4x on 3 ticks a frame took 8 s.
TEST_F(Thrust, TheGreenLinesLeverFollowsANewLimitInTheFlightsSeconds) {
  constexpr double kClimbN1 = 92.86, kCruiseN1 = 90.96;  // the green lines at FL190
  constexpr double kWayShare = 0.9;
  struct HostFrames {
    double rate;
    int ticks;  // a frame's
  };
  thrust_limits.green_n1 = kClimbN1;
  RunSeconds(UpdateEngineModel, 20);
  const double climb_lever = engine_model.thrust_ref_lever;
  thrust_limits.green_n1 = kCruiseN1;
  RunSeconds(UpdateEngineModel, 20);
  const double cruise_lever = engine_model.thrust_ref_lever;
  ASSERT_LT(cruise_lever, climb_lever - 100);
  const double reached = climb_lever - kWayShare * (climb_lever - cruise_lever);
  std::optional<double> real_time_s;
  for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{2, 6}}) {
    const std::string at = Format("%gx on %d ticks a frame", host.rate, host.ticks);
    const double frame_s = host.rate * host.ticks / kTicksPerSecond;
    double longest = 0;
    for (int phase = 0; phase < kStepsPerCycle; ++phase) {
      thrust_limits.green_n1 = kClimbN1;
      engine_model.thrust_ref_lever = climb_lever;
      for (int frame = 0; frame < phase; ++frame) PassFrame(host.rate, host.ticks);
      thrust_limits.green_n1 = kCruiseN1;
      double second = 0;
      while (second < 60 && engine_model.thrust_ref_lever > reached) {
        PassFrame(host.rate, host.ticks);
        UpdateEngineModel();
        second += frame_s;
      }
      longest = std::max(longest, second);
    }
    RecordProperty("back_within_s_" + at, Format("%.2f", longest));
    if (!real_time_s) real_time_s = longest;
    EXPECT_LE(longest, *real_time_s + frame_s + 1e-9) << at;
  }
}

TEST_F(Thrust, LimitModeFollowsTheFlight) {
  Set(Token::DirectorOn, 1);
  WriteNamed("zx_thrust_reduction_ht", 1500);
  WriteNamed("ZX_FMC_CLB_Derate", 2);
  Seconds(1);
  Fly(180, 1600);
  Seconds(1);
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 3);
  Fly(250, 21000);
  EXPECT_NEAR(GreenLine(), (96.3 + 2.2 / 5) * 0.945, 1e-9);
  Press(VertMode::Alt);
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 4);
  Press("zx_thrust_limit", 3);  // the crew's choice holds
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 3);
  Set(Token::Fan2, 10);
  Seconds(2);
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 2);
  EXPECT_EQ(ReadNamed("ZX_FMC_CLB_Derate"), 0);
}

// A level change from cruise with an engine running down climbs on the continuous limit, beyond the next automatic
// pass.
TEST_F(Thrust, LevelChangeFromCruiseWithAWeakEngineTakesTheContinuousLimit) {
  CruiseBelowTheSelectedLevel();
  Press(VertMode::Alt);
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 4);
  Set(Token::Fan2, 18);
  Press(VertMode::FlchSpd);
  Seconds(2);
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 2);
}

// In a level-change climb the director keeps the climb limit; what the engines get is what the display is told.
TEST_F(Thrust, LevelChangeClimbKeepsThePublishedLimitAndTheEnginesOnTheClimbLimit) {
  CruiseBelowTheSelectedLevel();
  Press(VertMode::FlchSpd);
  for (int choice = 1; choice <= 2; ++choice) {
    WriteNamed("zx_thrust_limit", 4);  // CRZ chosen on the CDU
    Seconds(2);
    EXPECT_EQ(ReadNamed("zx_thrust_limit"), 3) << "choice " << choice;
  }
  EXPECT_EQ(thrust_limits.thrust_limit_mode, ThrustLimit::Clb);
}

TEST_F(Thrust, SecondFamilyHasItsOwnScale) {
  EXPECT_NEAR(ScaleN1ForSecondEngineFamily(100, false), 86.7, 0.01);
  EXPECT_NEAR(ScaleN1ForSecondEngineFamily(20, false), 9.7, 0.02);
  WriteNamed("ZX_ENG_TYPE_RR", 1);
  SetAltitude(2000);
  EXPECT_NEAR(GreenLine(), 79.17, 0.01);  // N1 88.7
  EXPECT_NEAR(ReadNamed("ZX_FADEC_Amber_Line"), 96, 0.01);
}

TEST_F(Thrust, LeverLimitsStayOnTheQuadrant) {
  Seconds(5);
  EXPECT_EQ(engine_model.max_lever_limit, kFullAxis);
  thrust_limits.green_n1 = 0;
  RunSeconds(UpdateEngineModel, 60);
  EXPECT_EQ(engine_model.thrust_ref_lever, 0);
}

TEST_F(Thrust, TogaReachesTheGreenLineAndHoldsAboveEightyKnots) {
  Set(Token::FlapDetentScaled, 4681);
  ArmAutothrottle();
  Press(AtKey::Toga);
  EXPECT_EQ(Modes()[2], 5);
  for (int step = 0; step < 40 * kStepsPerCycle; ++step) {  // engines that answer at once
    Steps(1);
    SetLevers(LastSent(ThrottleSet).value());
    SetN1(engine_model.cmd_n1.right);
  }
  EXPECT_NEAR(ReadEngineN1(Side::Left), ReadNamed("ZX_FADEC_Green_Line"), 0.1);
  EXPECT_TRUE(throttles.thrust_set_called);
  SetAirspeed(81);
  Seconds(1);
  EXPECT_EQ(Modes()[2], 8);
}

TEST_F(Thrust, PilotLeversGetApproachIdleAndNeedTheirEngineControl) {
  WriteNamed("ZX_OH_ECC_R_Button", 0);
  Fly(150, 500);
  Set(Token::GearLever, 16383);
  Steps(2);
  EXPECT_EQ(TakeSent(), (Sent{{Throttle1Set, 1000}}));
}

TEST_F(Thrust, OneArmedSideHoldsTheSpeedAndLeavesTheOtherToThePilot) {
  Fly(240, 5000);
  SetLevers(6000);
  Press("at_armed_right", 1);
  WriteNamed("at_mode_clicked", 1);
  throttles.lever_in = {1, 1};
  Steps(1);
  EXPECT_EQ(TakeSent(), (Sent{{Throttle1Set, 8192}, {Throttle2Set, 6000 + 6 * 10}}));
  Press("at_armed_right", 0);
  EXPECT_EQ(Modes()[2], 0);
  EXPECT_EQ(ReadNamed("at_disc"), 1);
}

// On a long frame, VNAV PTH's new speed and SPD with it come in the frame whose work is held over real time's moment
// of the selection. When that moment lies past the frame's end, real time flew all of the frame's runs before SPD
// engaged, on the levers as they stood, and the lever that the frame sends stands where it found it: SPD's runs start
// in the frame after. Here the selection lies two moments past the end, the speed before it 270 kt and the new 250 kt,
// at 248 kt.
TEST_F(Thrust, SpeedServoStartsWithTheFrameAfterVnavsSpeedIsTakenUp) {
  constexpr double kFrom = 5000;
  struct Host {
    double rate;
    int ticks;  // a frame's
  };
  for (const Host host : {Host{16, 1}, Host{4, 3}, Host{1, 3}}) {
    const std::string at = Format("%gx on %d ticks a frame", host.rate, host.ticks);
    Fly(248, 5000);
    Set(Token::DialledSpeed, 250);
    ArmAutothrottle();
    SetAtMode(AtMode::Off);
    for (int frame = 0; frame < 6; ++frame) {
      MoveOn(FrameTime{.ticks = host.ticks, .rate = host.rate});
      UpdateThrottles();
    }
    SetLevers(kFrom);
    vertical.spd_integ = 12000;
    SetAtMode(AtMode::Spd);
    guidance.vnav_spd_selected_before = 270;
    guidance.vnav_spd_taken_after_runs = 2;
    MoveOn(FrameTime{.ticks = host.ticks, .rate = host.rate});
    UpdateThrottles();
    EXPECT_EQ(throttles.at_cmd, kFrom) << at;
    guidance.vnav_spd_taken_after_runs = 0;
    MoveOn(FrameTime{.ticks = host.ticks, .rate = host.rate});
    UpdateThrottles();
    EXPECT_GT(throttles.at_cmd, kFrom) << at << ", the frame after";
    SetAtMode(AtMode::Off);
    UpdateThrottles();
  }
}

}  // namespace
}  // namespace k40::fbw
