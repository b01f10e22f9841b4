/*
 * Pilot events go one at a time to the module's input handler, and each test then looks at what
 * went on to the aircraft or at the state the handler left in shared globals such as `pilot`,
 * `throttles` and `flight_computers`. TakeSent empties the list as it returns it, so a later check
 * sees only what came after. State carries on from one step of a test to the next, so the order of
 * the inputs matters.
 */
#include <cmath>

#include "fbw/autoflight/state.h"
#include "fbw/cockpit_glue.h"
#include "fbw/inputs/thrust_levers.h"
#include "fbw/laws/state.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "server_rig.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;
using PilotInputs = ServerRig;

TEST_F(PilotInputs, SurfacesMoveDirectlyOnlyInDirectModeOrAtTaxiSpeed) {
  const auto move_everything = [] {
    Input(AxisElevatorSet, -100);
    Input(ElevUp);
    Input(AileronSet, 200);
    Input(AileronsLeft);
    Input(RudderSet, 300);
  };
  SetAirspeed(41);
  move_everything();
  EXPECT_EQ(TakeSent(), Sent{});
  // At 40 knots the column's events pass but the ailerons' and rudder's still do not; those wait
  // for the loss of normal mode below. A key adds 500 to the position its axis last gave: -100
  // becomes -600 here, and 200 becomes 700 for the ailerons.
  SetAirspeed(40);
  move_everything();
  EXPECT_EQ(TakeSent(), (Sent{{AxisElevatorSet, -100}, {ElevatorSet, -600}}));
  SetAirspeed(200);
  flight_computers.pfc_normal = false;
  move_everything();
  EXPECT_EQ(
      TakeSent(),
      (Sent{
          {AxisElevatorSet, -100}, {ElevatorSet, -600}, {AileronSet, 200}, {AxisAileronsSet, 700}, {RudderSet, 300}}));
}

TEST_F(PilotInputs, ColumnGainsOnlyAgainstTheTrim) {
  const struct {
    double knots, speed_term;
    int elevator;
    double command;
  } cases[] = {{250, 0.2, 16383, -3.3878}, {100, -0.5, 8192, -0.7304}, {100, -0.5, -8192, 1.0174}};
  for (const auto& c : cases) {
    SetAirspeed(c.knots);
    // The speed term and gain are put in by hand, as no frame runs before the command is read. At
    // 100 knots the gain is 1.25, and half travel each way gives unequal commands, -0.7304 and
    // 1.0174.
    pitch_channel.speed_term = c.speed_term;
    pitch_channel.stick_gain = 1 + std::abs(c.speed_term) / 2;
    Input(ElevatorSet, c.elevator);
    EXPECT_NEAR(pilot.stick_pitch_command, c.command, 1e-4);
  }
}

TEST_F(PilotInputs, CentringAlsoReleasesTheSideslipThatThePedalsAskedFor) {
  Input(RudderSet, 16383);
  EXPECT_EQ(pilot.yaw_target, 8);
  Input(CenterAilerRudder);
  EXPECT_EQ(pilot.yaw_target, 0);
  EXPECT_EQ(TakeSent(), (Sent{{AxisAileronsSet, 0}, {AxisRudderSet, 0}}));
}

TEST_F(PilotInputs, TrimMovesTheStabiliserOnTheGroundAndTheReferenceSpeedInFlight) {
  Input(ElevTrimUp);
  EXPECT_EQ(TakeSent(), (Sent{{ElevTrimUp, 1}}));
  // With authority at 1 the same event moves the reference speed and sends nothing. Trimming up
  // from 200 takes off 3 at 180 knots but 1 at 190; trimming down adds 3 at 220 and 1 at 180. At
  // 140 and 300 the speed stays put.
  flight_computers.law_authority = 1;
  const struct {
    FbwClientEventId event;
    double from, knots, to;
  } cases[] = {{ElevTrimUp, 200, 180, 197}, {ElevTrimUp, 200, 190, 199}, {ElevTrimUp, 140, 120, 140},
               {ElevTrimDn, 200, 220, 203}, {ElevTrimDn, 200, 180, 201}, {ElevTrimDn, 300, 320, 300}};
  for (const auto& c : cases) {
    flight_computers.trim_ref_spd = c.from;
    SetAirspeed(c.knots);
    Input(c.event);
    EXPECT_EQ(flight_computers.trim_ref_spd, c.to);
  }
  EXPECT_EQ(TakeSent(), Sent{});
}

TEST_F(PilotInputs, ThrustLeversStartAtTheHostsAndReachReverseOnlyOnTheGround) {
  SetLevers(10000);
  TakeThrustLeversFromHost();
  ApplyThrottlePositions();
  // The host's scale runs from 0 and the pilot's axis from -16383, two units to the host's one: 2
  // * 10000 - 16383 = 3617.
  EXPECT_EQ(throttles.lever_in.left, 3617);

  Input(Throttle1Set, 0);
  Input(AxisThrottleSet, 5000);
  ApplyThrottlePositions();
  EXPECT_EQ(throttles.lever_in, (PerSide<double>{-16383, 5000}));

  // Fifty steps of 900 would take the right lever from 5000 to -40000, so both stop at the reverse
  // limit of -30000. Once airborne, a single small step brings the lever back up to idle, -16383,
  // before the positions are applied again.
  for (int i = 0; i < 50; ++i) Input(ThrottleDecr);
  ApplyThrottlePositions();
  EXPECT_EQ(throttles.lever_in, (PerSide<double>{-30000, -30000}));
  SetHeight(100);
  Input(ThrottleDecrSmall);
  EXPECT_EQ(throttles.lever_in.right, -16383);
  EXPECT_EQ(TakeSent(), Sent{});
}

// The host flies its next frame on what the handler sends, so the levers go out as the input comes, without a frame
// of the module's between; the frame then has nothing more to send. Where the rules leave the levers to the
// autothrottle, or the host is paused, the handler sends nothing either.
TEST_F(PilotInputs, ThrustLeverInputsReachTheEnginesBeforeTheNextFrame) {
  const auto frame = [this] {
    RunSteps([] { ApplyThrottlePositions(), UpdateThrottles(); }, 1);
    return TakeSent();
  };
  WriteNamed("ZX_OH_ECC_L_Button", 1);
  WriteNamed("ZX_OH_ECC_R_Button", 1);
  SetLevers(0);
  TakeThrustLeversFromHost();
  Input(ThrottleSet, 15000);
  EXPECT_EQ(TakeSent(), (Sent{{Throttle1Set, 15000}, {Throttle2Set, 15000}}));
  EXPECT_EQ(frame(), Sent{});
  Input(ThrottleDecr);  // 900 of the pilot's axis, half of that on the host's scale
  EXPECT_EQ(TakeSent(), (Sent{{Throttle1Set, 14550}, {Throttle2Set, 14550}}));
  EXPECT_EQ(frame(), Sent{});
  Input(AxisThrottle2Set, -16383);
  EXPECT_EQ(LastSent(Throttle2Set), 0);
  // Emptied so that frame() returns only what the frame itself sends.
  TakeSent();
  EXPECT_EQ(frame(), Sent{});
  // Two sources before one frame: the one-lever value wins over the both-levers axis, as the frame applies them.
  Input(Throttle1Set, 4000);
  Input(AxisThrottleSet, 5000);
  EXPECT_EQ(LastSent(Throttle1Set), 4000);
  // (5000 + 16383) / 2 is 10691.5, and the half is dropped.
  EXPECT_EQ(LastSent(Throttle2Set), 10691);
  TakeSent();
  EXPECT_EQ(frame(), Sent{});

  // HOLD ignores a tremble of the hardware lever.
  autoflight.at_mode_int = AtMode::Hold;
  throttles.hold_release_armed = true;
  Input(AxisThrottleSet, 6000);
  EXPECT_EQ(TakeSent(), Sent{});
  // HOLD is cleared so that the pause alone can account for nothing being sent next.
  autoflight.at_mode_int = AtMode::Off;

  Input(Pause, 1);
  Input(ThrottleIncr);
  EXPECT_EQ(TakeSent(), Sent{});
  Input(Pause, 0);

  // In the air the autothrottle drives both levers: the key moves the pilot's levers, and nothing is sent.
  SetHeight(5000);
  autoflight.at_arm = {true, true};
  autoflight.at_mode_int = AtMode::Spd;
  const double before = throttles.lever_in.left;
  Input(ThrottleIncr);
  EXPECT_EQ(throttles.lever_in.left, before + 900);
  EXPECT_EQ(TakeSent(), Sent{});
}

TEST_F(PilotInputs, OnlyALargeLeverMovementLeavesHold) {
  autoflight.at_mode_int = AtMode::Hold;
  throttles.hold_release_armed = true;
  throttles.lever_in.left = 15000;
  // Position 2500 would put the lever at -11383, far from 15000, yet it is ignored: the movement
  // is not measured from `lever_in`. At 3500 the lever follows, 2 * 3500 - 16383 = -9383, and
  // 3600, only 100 further on, is followed too.
  for (const auto& [position, lever] : {std::pair{2500, 15000}, {3500, -9383}, {3600, -9183}}) {
    Input(Throttle1Set, position);
    ApplyThrottlePositions();
    EXPECT_EQ(throttles.lever_in.left, lever);
  }
}

TEST_F(PilotInputs, TogaLeavesTheSpeedbrakeArmed) {
  Input(AutoThrottleToGa);
  EXPECT_EQ(TakeSent(), (Sent{{AutoThrottleToGa, 0}}));
  EXPECT_EQ(ReadNamed("at_mode_clicked"), 5);
}

TEST_F(PilotInputs, ParkingBrakeNeedsPowerToSetButNotToRelease) {
  Input(ParkingBrakes);
  EXPECT_TRUE(bench.tips.empty());
  // The first press, early in the start-up, is refused without a tip; at 35 seconds the same
  // refusal explains itself. Neither reaches the aircraft.
  schedule.startup_seconds = 35;
  Input(ParkingBrakes);
  EXPECT_EQ(bench.tips, std::vector<std::string>{"Veltrane Tip: The Parking Brake requires electrical power. Please "
                                                 "apply Battery- or Towing Power."});
  EXPECT_EQ(TakeSent(), Sent{});

  // A brake already set is released with the power still off. The token then goes back to 0, so
  // that the last press is a setting one, allowed by the towing power.
  Set(Token::ParkBrake, 32767);
  Input(ParkingBrakes);
  Set(Token::ParkBrake, 0);
  WriteNamed("ZX_OH_TOWER_PWR_Button", 1);
  Input(ParkingBrakes);
  EXPECT_EQ(TakeSent(), (Sent{{ParkingBrakes, 1}, {ParkingBrakes, 1}}));
}

TEST_F(PilotInputs, BrakingDisarmsAnActiveAutobrake) {
  WriteNamed("auto_brake_switch", 4);
  Input(Brakes);
  EXPECT_EQ(ReadNamed("auto_brake_switch"), 4);
  // The switch falls from 4 to 1 only while the autobrake is at work; the braking itself is passed
  // on either way.
  autobrake.autobrake_landing_active = true;
  Input(AxisLeftBrakeSet, 7000);
  EXPECT_EQ(ReadNamed("auto_brake_switch"), 1);
  EXPECT_EQ(TakeSent(), (Sent{{Brakes, 1}, {AxisLeftBrakeSet, 7000}}));
}

TEST_F(PilotInputs, SpeedbrakeLeverHasAnArmDetent) {
  Input(AxisSpoilerSet, -14000);
  // The armed token is set by hand, and the two inputs in the detent give a single arm key between
  // them. Each is sent as the bottom of its own event's scale, -16383 or 0, and moving out to 5000
  // disarms.
  Set(Token::SpeedbrakeArmed, 1);
  Input(SpoilersSet, -14000);
  Input(AxisSpoilerSet, 5000);
  EXPECT_EQ(TakeSent(), (Sent{{AxisSpoilerSet, -16383}, {SpoilersSet, 0}, {AxisSpoilerSet, 5000}}));
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::SpeedbrakeArm, 1}, {KeyEvent::SpeedbrakeDisarm, 1}}));
}

TEST_F(PilotInputs, GearLeverIsLockedDownOnTheGround) {
  Input(GearUp);
  Input(GearToggle);
  EXPECT_EQ(TakeSent(), Sent{});
  SetHeight(21);
  WriteNamed("ZX_altn_gear_extend", 2);
  Input(GearDown);
  EXPECT_EQ(ReadNamed("ZX_altn_gear_extend"), 1);
  Input(GearUp);
  EXPECT_EQ(ReadNamed("ZX_altn_gear_extend"), 0);
  EXPECT_EQ(TakeSent(), (Sent{{GearDown, 1}, {GearUp, 1}}));
}

TEST_F(PilotInputs, LandingLightToggleLightsAllThreeBeforeItDarkensThem) {
  // One light on out of three still counts as not lit, so the first toggle switches on.
  WriteNamed("ZX_OH_LDG_LEFT_Switch", 1);
  Input(LandingLightsToggle);
  EXPECT_EQ(ReadNamed("ZX_OH_LDG_NSE_Switch"), 1);
  Input(LandingLightsToggle);
  EXPECT_EQ(ReadNamed("ZX_OH_LDG_LEFT_Switch"), 0);
  EXPECT_EQ(TakeSent(), (Sent{{LandingLightsOn, 1}, {LandingLightsOff, 1}}));
}

}  // namespace
}  // namespace k40::fbw
