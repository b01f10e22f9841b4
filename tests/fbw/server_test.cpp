// The server in the whole simulator.
#include "fbw/server.h"

#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "fbw/sounds/sound_effects.h"
#include "fixture/flight_deck.h"
#include "interface/ccr_reset.h"

namespace k40::fbw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FbwServer : public FlightDeck {
 protected:
  static void Serve(Service service) {
    Gauge gauge = FbwServerGauge();
    gauge.on_service(gauge, service);
  }
};

TEST_F(FbwServer, ConnectingAgainRestoresItsVariablesButLeavesTheFlightAlone) {
  Start();
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 200);
  EXPECT_EQ(ReadAutopilotAltitudeLock(), 10000);
  EXPECT_EQ(Get("zx_wxr_capt_mode"), 1);

  Event(KeyEvent::DialSpeed, 250);
  Serve(Service::Disconnect);
  Serve(Service::ConnectToWindow);
  Wait(1);
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 250);
  EXPECT_EQ(Get("zx_wxr_capt_mode"), 1);
  EXPECT_EQ(Get("ZX_V_REF30"), 140);
}

// Parked, the pitch integrator holds its start value, and the CCR reset puts it back there.
TEST_F(FbwServer, TheResetStartsThePitchLawAsALoadDoes) {
  Start();
  Wait(1);
  EXPECT_TRUE(Shows("FBW_SERVER", "delta q int: -2.00"));
  Set(kCcrButton, kCcrPressed);
  Wait(1);
  EXPECT_EQ(Get(kCcrButton), 0);
  EXPECT_TRUE(Shows("FBW_SERVER", "delta q int: -2.00"));
}

// With one generator left the centre pumps lose their power: their PRESS lamps light, and the engines stop drawing on
// the centre tank, whose switches are still on.
TEST_F(FbwServer, TheEnginesDrawOnlyOnPumpsThatHavePressure) {
  Start();
  PutInFlight({47.6, -122.3}, 20000, 180, 280);
  Set("sim.frozen", 0);
  Set("sim.fuel_center", 20000);
  Set("ZX_OH_CNTRPUMP_L_Button", 1);
  Set("ZX_OH_CNTRPUMP_R_Button", 1);
  Wait(20);
  const auto centre_burn = [this] {
    const double before = Get("sim.fuel_center");
    Wait(30);
    return before - Get("sim.fuel_center");
  };
  ASSERT_GT(centre_burn(), 10);
  for (const char* generator : {"ZX_OH_GENCTL_L1_Button", "ZX_OH_GENCTL_L2_Button", "ZX_OH_GENCTL_R1_Button"}) {
    Set(generator, 0);
  }
  Wait(10);
  EXPECT_EQ(Get("ZX_OH_CNTRPUMP_L_Button") + Get("ZX_OH_CNTRPUMP_R_Button"), 2);
  EXPECT_EQ(Get("ZX_OH_Annun_FCPL_PRESS") + Get("ZX_OH_Annun_FCPR_PRESS"), 2);
  EXPECT_LT(centre_burn(), 1);
}

TEST_F(FbwServer, ScheduleStepsWithTheHostsTickAndNotWithItsFrames) {
  Start();
  const int step = schedule.tick_slot;
  Serve(Service::PreUpdate);
  EXPECT_EQ(schedule.tick_slot, step);
  Frames(19);
  EXPECT_EQ(schedule.tick_slot, (step + 1) % 18);
}

// A host that draws six frames a second moves its tick on by three each frame: the cycle keeps to the tick, and the
// work of every step that a frame passed is done in it, so a count taken at one step still counts real seconds.
TEST_F(FbwServer, ACycleStaysARealSecondOnAHostThatDrawsFewerFrames) {
  options.frames_per_second = 6;
  Start();
  PutInFlight({47, -122}, 5000, 0, 200);
  Frames(6);
  const int step = schedule.tick_slot;
  const int settled = schedule.settle_seconds;
  Frames(1);
  EXPECT_EQ(schedule.tick_slot, (step + 3) % 18);
  Frames(6 * 10 - 1);
  EXPECT_EQ(schedule.tick_slot, step);
  EXPECT_EQ(schedule.settle_seconds - settled, 10);
}

// The paused host still serves the gauges on every frame, but no step passes: the work of the step on which the pause
// began is not done again on each of its frames, and the counts of seconds stand. The flight deck falls silent at once.
TEST_F(FbwServer, APausePassesNoStep) {
  constexpr double kInaudible = -5000;
  Start();
  Wait(1);
  ASSERT_NE(sound_volumes.master_sound_volume, sound_volumes.rat_apu_volume);
  const int step = schedule.tick_slot;
  const int started = schedule.startup_seconds;
  Set("sim.paused", 1);
  for (int frame = 0; frame < 3 * 18; ++frame) {
    Frames(1);
    EXPECT_EQ(schedule.tick_slot, step);
    EXPECT_FALSE(AtStep(Steps::Drawn("xxxxxxxxxxxxxxxxxx")));
    EXPECT_EQ(schedule.step_length, 0);
    EXPECT_EQ(sound_volumes.master_sound_volume, kInaudible);
    EXPECT_EQ(sound_volumes.rat_apu_volume, kInaudible);
  }
  EXPECT_EQ(schedule.startup_seconds, started);
  Set("sim.paused", 0);
  Frames(18);
  EXPECT_EQ(schedule.tick_slot, step);
  EXPECT_EQ(schedule.startup_seconds, started + 1);
}

TEST_F(FbwServer, InputsReachTheAircraftOnlyThroughTheServer) {
  Start();
  Event("GEAR_UP");
  EXPECT_EQ(ReadGearPosition(), 16383);

  PutInFlight({47, -122}, 5000, 0, 200);
  flight_computers.trim_ref_spd = 200;
  Wait(6);
  Forget();
  Event("AXIS_ELEVATOR_SET", -16383);
  Wait(1);
  EXPECT_NEAR(fbw::pilot.stick_pitch_command, 4.2898, 0.01);
  EXPECT_THAT(Reached("AXIS_ELEVATOR_SET"), IsEmpty());
  EXPECT_THAT(Reached("ELEVATOR_SET"), testing::Contains(testing::Lt(-3000)));

  Set("ZX_OH_PFC_G_Switch", 1);
  Frames(1);
  Event("AXIS_ELEVATOR_SET", -5000);
  EXPECT_THAT(Reached("AXIS_ELEVATOR_SET"), ElementsAre(-5000));
}

TEST_F(FbwServer, FlapsFollowTheLeverAndGiveWayToSpeed) {
  options.variant = 9;
  Start();
  PutInFlight({47, -122}, 5000, 0, 160);
  Set("zx_hyd_press_c", 5000);
  Event("FLAPS_DOWN");
  Wait(2);
  EXPECT_EQ(Get("ZX_Flaps_Handle_Index"), 9);
  EXPECT_EQ(ReadFlapsHandlePosition(), 16384);
  Set("sim.airspeed", 185);
  Wait(2);
  EXPECT_EQ(Get("ZX_Flaps_Load_Relief"), 9);
  EXPECT_NEAR(ReadFlapsHandlePosition(), 14563, 1);
}

}  // namespace
}  // namespace k40::fbw
