#include "fbw/laws/flaps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fbw/laws/speed_envelope.h"
#include "server_rig.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

class FlapLever : public ServerRig {
 protected:
  static void UseVariant(int variant) { WriteNamed("zxk40_variant", airframe.variant_code = variant); }

  // Runs the flaps for a second and moves the host's to the detent last commanded.
  void Travel() {
    RunSeconds(UpdateFlaps, 1);
    const double spacing = 16384.0 / (HasSevenFlapDetents() ? 7 : 9);
    if (const auto axis = LastSent(AxisFlapsSet)) {
      Set(Token::FlapDetentScaled, std::round((*axis + 16383) / 2.0 / spacing) * spacing);
    }
    TakeSent();
  }
};

TEST_F(FlapLever, EveryDetentOfBothLayoutsIsReachedHeldAndFoundAgainAtLoad) {
  for (const auto& [variant, last] : {std::pair{8, 6}, {9, 9}}) {
    UseVariant(variant);
    Input(FlapsUp);
    for (int detent = 1; detent <= last; ++detent) {
      Input(FlapsIncr);
      Travel();
      RunSeconds(UpdateFlaps, 1);
      EXPECT_EQ(TakeSent(), Sent{}) << variant << " " << detent;
      flaps.flap_lever_index = 0;
      TakeFlapLeverFromHost();
      EXPECT_EQ(flaps.flap_lever_index, detent) << variant;
    }
    Input(FlapsIncr);
    EXPECT_EQ(flaps.flap_lever_index, last);
  }
}

TEST_F(FlapLever, TakeoffSettingFollowsTheVariant) {
  const struct {
    int variant, detent;
    std::optional<int> setting;
  } cases[] = {{8, 0, 5}, {8, 3, 15}, {8, 4, 20}, {8, 5, {}}, {9, 3, 10}, {10, 6, 18}, {9, 7, 20}, {9, 8, {}}};
  for (const auto& c : cases) {
    UseVariant(c.variant);
    flaps.flap_lever_index = c.detent;
    EXPECT_EQ(TakeoffFlapSetting(), c.setting) << c.variant << " " << c.detent;
  }
}

TEST_F(FlapLever, HardwareLeverZones) {
  const struct {
    int variant;
    FbwClientEventId event;
    int data, detent;
  } cases[] = {{8, AxisFlapsSet, 16383, 6}, {8, AxisFlapsSet, -7000, 2}, {9, AxisFlapsSet, 0, 2},
               {9, AxisFlapsSet, 9000, 7},  {8, FlapsSet, 2000, 3},      {10, FlapsSet, 11704, 3},
               {10, FlapsSet, 11702, 1},    {9, AxisFlapsSet, -16383, 0}};
  for (const auto& c : cases) {
    UseVariant(c.variant);
    Input(c.event, c.data);
    EXPECT_EQ(flaps.flap_lever_index, c.detent) << c.data;
  }
}

TEST_F(FlapLever, FlapsWaitForCentreHydraulics) {
  UseVariant(8);
  SetHydraulics(5000, 3000, 5000);
  Input(FlapsIncr);
  Travel();
  EXPECT_EQ(ReadNamed("ZX_Flaps_Handle_Index"), 1);
  EXPECT_EQ(ReadFlapsHandlePosition(), 0);
  SetHydraulics(5000, 5000, 5000);
  Travel();
  EXPECT_NEAR(ReadFlapsHandlePosition(), 2340, 1);
}

TEST_F(FlapLever, LoadReliefRetractsAndExtendsAgain) {
  const struct {
    int variant;
    double knots, relief, position;
  } steps[] = {{9, 160, 0, 16384}, {9, 185, 9, 14563}, {9, 170, 9, 14563}, {9, 165, 0, 16384},
               {8, 160, 0, 14043}, {8, 172, 6, 9362},  {8, 165, 0, 14043}};
  for (const auto& step : steps) {
    UseVariant(step.variant);
    Input(FlapsDown);
    SetAirspeed(step.knots);
    Travel();
    EXPECT_EQ(ReadNamed("ZX_Flaps_Load_Relief"), step.relief) << step.knots;
    EXPECT_NEAR(ReadFlapsHandlePosition(), step.position, 1) << step.knots;
  }
}

class Envelope : public ServerRig {
 protected:
  void Load(double pounds) { bench.expressions["(A:TOTAL WEIGHT,pounds)"] = pounds; }
};

TEST_F(Envelope, SettlesOnTheSpeedsOfWeightFlapsAndGear) {
  const struct {
    int variant;
    double pounds, flap_position, gear, manoeuvre, stall, limit;
  } cases[] = {{8, 400000, 0, 0, 213.2, 174.8, 360},
               {8, 400000, 0, 16383, 213.2, 174.8, 270},
               {8, 400000, 2340, 0, 167.9, 147.2, 250},
               {9, 300000, 9102, 0, 119.5, 104.8, 215},
               {10, 520000, 16384, 16383, 153.6, 134.7, 180}};
  Fly(200, 10000);
  for (const auto& c : cases) {
    airframe.variant_code = c.variant;
    Load(c.pounds);
    Set(Token::FlapDetentScaled, c.flap_position);
    Set(Token::GearLever, c.gear);
    RunSeconds(UpdateSpeedEnvelope, 60);
    EXPECT_NEAR(ReadNamed("ZX_V_A"), c.manoeuvre, 0.06);
    EXPECT_NEAR(ReadNamed("ZX_V_S"), c.stall, 0.06);
    EXPECT_EQ(ReadNamed("ZX_V_MO"), c.limit);
  }
}

TEST_F(Envelope, MachLimitsTheSpeedUpHighAndTakeoffThrustLowersTheAmberBand) {
  Load(400000);
  Fly(280, 37000);
  Set(Token::StaticTemp, -56.5);
  bench.expressions["(A:AIRSPEED TRUE, knots)"] = 490;
  RunSeconds(UpdateSpeedEnvelope, 30);
  EXPECT_NEAR(ReadNamed("ZX_V_MO"), 295, 0.1);

  Fly(160, 500);
  Set(Token::Fan2, 90);
  RunSeconds(UpdateSpeedEnvelope, 60);
  EXPECT_NEAR(ReadNamed("ZX_V_A"), ReadNamed("ZX_V_S"), 0.01);
}

// The limits move with the flaps as many simulated seconds after them at every rate, on a host that keeps up: the
// maximum speed falls 0.5 kt in each of the nine smoothing steps of a second at real time, 4.5 kt a simulated second,
// from the clean 360 to flaps 1's 250; the minimum speed creeps 0.3 kt a step, 2.7 kt a second, from 209.0 towards
// 167.9. At real time the targets wait up to a cycle for their step, which the flaps here have just missed; a frame at
// a rate ends up to its length past the moment; and the first step after the maximum speed took its target outright
// may go 1.6 kt further, as it is limited from where the speed last crept.
TEST_F(Envelope, FollowsTheFlapsOverTheSimulatedTimeAtEveryRate) {
  constexpr int kJustAfterTheTargets = 8;
  constexpr double kTargetsWaitS = 1;
  constexpr double kFirstStepFurtherKt = 1.6;
  airframe.variant_code = 8;
  schedule.settle_seconds = 60;  // long since put in the air
  Load(400000);
  Fly(220, 5000);
  for (const double rate : {1.0, 4.0, 16.0}) {
    Set(Token::FlapDetentScaled, 0);
    RunSeconds(UpdateSpeedEnvelope, 60);
    ASSERT_EQ(ReadNamed("ZX_V_MO"), 360);
    ASSERT_NEAR(ReadNamed("ZX_V_A"), 208.96, 0.06);
    while (schedule.tick_slot != kJustAfterTheTargets) RunSteps(UpdateSpeedEnvelope, 1);
    Set(Token::FlapDetentScaled, 2340);
    const double frame_s = rate / kStepsPerCycle;
    for (int frame = 1; frame * frame_s <= 12; ++frame) {
      RunSteps(UpdateSpeedEnvelope, 1, rate);
      const double seconds = frame * frame_s;
      const double earliest_s = std::max(seconds - kTargetsWaitS - frame_s, 0.0);
      const std::string when = Format("at %gx, %.2f s after the flaps", rate, seconds);
      EXPECT_LE(ReadNamed("ZX_V_MO"), 360 - 4.5 * earliest_s + 0.5) << when;
      EXPECT_GE(ReadNamed("ZX_V_MO"), 360 - 4.5 * seconds - kFirstStepFurtherKt - 0.5) << when;
      EXPECT_LE(ReadNamed("ZX_V_A"), 208.96 - 2.7 * earliest_s + 0.5) << when;
      EXPECT_GE(ReadNamed("ZX_V_A"), 208.96 - 2.7 * seconds - 0.5) << when;
    }
  }
}

// At takeoff thrust the amber band reaches down to the stall speed at every rate, while the stall speed moves: here
// from 300,000 lb to 400,000 lb of weight, clean at 500 ft, 154.9 to 168.2 kt.
TEST_F(Envelope, TakeoffThrustKeepsTheAmberBandOnTheStallSpeedAtEveryRate) {
  Fly(160, 500);
  Set(Token::Fan2, 90);
  for (const double rate : {1.0, 4.0, 16.0}) {
    Load(300000);
    RunSeconds(UpdateSpeedEnvelope, 60);
    ASSERT_NEAR(ReadNamed("ZX_V_S"), 154.86, 0.1);
    Load(400000);
    for (int frame = 0; frame * rate < 30 * kStepsPerCycle; ++frame) {
      RunSteps(UpdateSpeedEnvelope, 1, rate);
      EXPECT_NEAR(ReadNamed("ZX_V_A"), ReadNamed("ZX_V_S"), 0.31) << "at " << rate << "x, frame " << frame;
    }
    EXPECT_NEAR(ReadNamed("ZX_V_S"), 168.2, 0.1) << rate;
  }
}

// Off takeoff thrust the minimum speed creeps from where it last stood towards its target, 0.3 kt a run of its law at
// real time. The frame that climbs through 1,500 ft creeps it only over the runs after the climb passed that
// height, the run that passes it whole, as at real time: here from 1,400 to 1,510 ft, past 1,500 in the frame's last
// eleventh. By hand, one run at every rate: at real time the law's run is every other step, at 4x the frame holds two
// runs, the first below, and at 16x eight, seven below. With the whole frame counted, 4x crept 0.6 kt and 16x 2.4 kt.
TEST_F(Envelope, TheMinimumSpeedLeavesTakeoffThrustWhereTheClimbPassedItsHeight) {
  constexpr double kRunKt = 0.3;
  schedule.settle_seconds = 60;  // long since put in the air
  Load(300000);
  for (const double rate : {1.0, 4.0, 16.0}) {
    const int frames = rate == 1 ? 2 : 1;  // at real time the law runs at every other step
    Fly(220, 1000);
    Set(Token::Fan2, 50);
    RunSeconds(UpdateSpeedEnvelope, 60);
    const double clean = ReadNamed("ZX_V_A");
    Set(Token::Fan2, 90);
    RunSeconds(UpdateSpeedEnvelope, 30);
    ASSERT_LT(ReadNamed("ZX_V_A"), clean - 10);
    Fly(220, 1400);
    RunSteps(UpdateSpeedEnvelope, frames, rate);
    Fly(220, 1510);
    RunSteps(UpdateSpeedEnvelope, frames, rate);
    EXPECT_NEAR(clean - ReadNamed("ZX_V_A"), kRunKt, 1e-6) << rate << "x";
  }
}

// Going to takeoff thrust, the minimum speed stops creeping where the engines pass 70 % N1, and takes up from there
// once off it. The frame in which they spool up through it creeps it over the runs before, as real time does until the
// run that passes it: here from 50 to 90 %, halfway through the frame, while the weight goes from 300,000 to 400,000 lb
// and the target with it. At 16x the roll's frame left the minimum speed where the frame before had, and the climb
// took up from 1.8 kt away from real time's. By hand, in 0.3 kt runs towards the heavier target, then off takeoff
// thrust on the N1 again, a frame's runs back towards the stall speed: at real time none and one, at 4x one and two, at
// 16x four and eight.
TEST_F(Envelope, TheMinimumSpeedStopsWhereTheEnginesReachTakeoffThrust) {
  constexpr double kRunKt = 0.3;
  const struct {
    double rate;
    int frames;  // at real time the law runs at every other step
    double runs_before, runs_after;
  } cases[] = {{1, 2, 0, 1}, {4, 1, 1, 2}, {16, 1, 4, 8}};
  schedule.settle_seconds = 60;  // long since put in the air
  for (const auto& c : cases) {
    Load(300000);
    Fly(220, 1000);
    Set(Token::Fan2, 50);
    RunSeconds(UpdateSpeedEnvelope, 60);
    const double settled = ReadNamed("ZX_V_A");
    Load(400000);
    Set(Token::Fan2, 90);
    RunSteps(UpdateSpeedEnvelope, c.frames, c.rate);
    ASSERT_LT(ReadNamed("ZX_V_A"), settled - 10);
    Set(Token::Fan2, 50);
    RunSteps(UpdateSpeedEnvelope, c.frames, c.rate);
    EXPECT_NEAR(ReadNamed("ZX_V_A") - settled, (c.runs_before - c.runs_after) * kRunKt, 1e-6) << c.rate << "x";
  }
}

}  // namespace
}  // namespace k40::fbw
