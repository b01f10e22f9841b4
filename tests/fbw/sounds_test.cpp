/*
 * Checks which sounds the sound logic starts, in what order, and which loops it leaves running and
 * how loud. Each test puts values into named variables, the simulated aircraft or the APU's state,
 * then runs one update function over a number of frames. During() gives the sounds that started in
 * those frames, while LoopVolume() looks at what is playing now. The logic keeps its state from
 * one step of a test to the next, so the steps depend on their order.
 */
#include "fbw/host_link.h"
#include "fbw/schedule.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/sounds/sound_logic.h"
#include "fbw/systems/systems.h"
#include "fixture/flight_deck.h"
#include "host_frames.h"
#include "platform/variables.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using testing::ElementsAre;

// Only the sound logic runs, on the values that a test sets.
class SystemSounds : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    OpenSoundEffects();
    // With both groups at full volume, LoopVolume() gives the level that the logic itself chose
    // for a loop, such as the -300 of the fast wiper.
    sound_volumes = {0, 0};
    host_state.view_code = kVirtualCockpitView;
    // A start switch at 1 is at rest; the fans' test puts one to 0 for an engine start.
    for (const char* on : {"ZX_OH_ENG_L_START_Switch", "ZX_OH_ENG_R_START_Switch", "ZX_OH_AC_LPACK_Button"}) Put(on, 1);
    Put("power_level", 1000);
  }

  // GoogleTest calls this before it destroys the fixture, so the sounds close while the
  // simulator's objects still exist.
  void TearDown() override { CloseSoundEffects(); }

  void Put(const char* name, double value) { WriteNamed(name, value); }

  // The sounds that start in that time and have this in their name.
  std::vector<std::string> During(int seconds, void (*update)(), std::string_view family) {
    // Drops what was recorded before, so a loop that merely goes on from an earlier step is not in
    // the list.
    Forget();
    for (int frame = 0; frame < seconds * kStepsPerCycle; ++frame) {
      // The frame passes first, so that the update works on the new step: 3 seconds are 54 frames
      // and 54 updates.
      PassFrame();
      update();
    }
    std::vector<std::string> played = simulator().sound.Played();
    // Erasing keeps the rest in the order in which they started, which ElementsAre checks.
    std::erase_if(played, [&](const std::string& name) { return !Contains(name, family); });
    return played;
  }

  // Empty when no such loop plays, which differs from a loop playing at volume 0 or too low to
  // hear. The first match counts: "Wiper" finds either wiper loop, "Wiper.wav" not the fast one.
  std::optional<int> LoopVolume(std::string_view name) {
    for (const auto& sound : simulator().sound.Playing()) {
      if (sound.loops && Contains(sound.name, name)) return sound.volume;
    }
    return std::nullopt;
  }
};

TEST_F(SystemSounds, AWiperSweepsParksAndFallsSilentWithoutPower) {
  // Each call is one update and moves the blade on, so no position can be read twice.
  const auto next_position = [&] {
    UpdateWipers();
    return ReadNamed("l_wpr_pos");
  };
  Put("ZX_OH_L_WIPER_Switch", 3);
  EXPECT_EQ(next_position(), 9.5);
  EXPECT_EQ(LoopVolume("Wiper Fast"), -300);
  // The slower speed moves 6.5 a frame where the fast one moved 9.5: 9.5 + 6.5 = 16.
  Put("ZX_OH_L_WIPER_Switch", 2);
  EXPECT_EQ(next_position(), 16);
  EXPECT_FALSE(LoopVolume("Wiper Fast"));
  EXPECT_TRUE(LoopVolume("Wiper.wav"));

  // 180 is the least power that drives the wiper. Below it the blade stays at 16 and does not
  // park.
  Put("power_level", 179);
  EXPECT_EQ(next_position(), 16);
  EXPECT_FALSE(LoopVolume("Wiper"));
  Put("power_level", 180);
  Put("ZX_OH_L_WIPER_Switch", 0);
  // Parking goes back by 6.5 a frame and stops at 0: 16, 9.5, 3, then 0 and not -3.5.
  for (const double position : {9.5, 3.0, 0.0}) EXPECT_EQ(next_position(), position);

  Put("ZX_OH_L_WIPER_Switch", 1);
  EXPECT_EQ(During(3, UpdateWipers, "Wiper").size(), 2u);  // a stroke and its rest take 32 frames
  EXPECT_FALSE(LoopVolume("Wiper"));
}

// The start is heard while the APU runs up, however fast time runs, and the idle once it is on speed.
TEST_F(SystemSounds, TheApuStartsRunsAndRunsDown) {
  apu.apu_rpm_sample = 10;
  EXPECT_THAT(During(1, UpdateSystemSounds, "APU"), ElementsAre("ZXK40_APUStart.wav"));
  apu.apu_rpm_sample = 95;
  EXPECT_THAT(During(1, UpdateSystemSounds, "APU"), ElementsAre());
  apu.apu_rpm_sample = 100;
  EXPECT_THAT(During(1, UpdateSystemSounds, "APU"), ElementsAre("ZXK40_APUIdle.wav"));
  EXPECT_EQ(LoopVolume("APU"), -1000);
  sound_volumes.rat_apu_volume = kInaudible;
  ApplySoundVolumes();
  // The group's volume is added to the loop's own -1000 and does not replace it; the loop plays
  // on, unheard.
  EXPECT_EQ(LoopVolume("APU"), -6000);
  apu.apu_rpm_sample = 93;
  EXPECT_THAT(During(3, UpdateSystemSounds, "APU"), ElementsAre("ZXK40_APUShutdown.wav"));
  EXPECT_FALSE(LoopVolume("APU"));
}

TEST_F(SystemSounds, AnApuStartGivenUpIsHeardRunningDown) {
  for (const double rpm : {30.0, 50.0}) {
    apu.apu_rpm_sample = rpm;
    During(1, UpdateSystemSounds, "APU");
  }
  // A fall of 2 from the 50 just reached is enough, though the APU never came on speed.
  apu.apu_rpm_sample = 48;
  EXPECT_THAT(During(1, UpdateSystemSounds, "APU"), ElementsAre("ZXK40_APUShutdown.wav"));
}

TEST_F(SystemSounds, TheHydraulicPumpRunsForThreeMinutesAfterTheStart) {
  // Its winding down was read as the module opened its sounds, and needs its file no more.
  RemoveFile(PathOf("Veltrane/ZXK40/Sounds/ZXK40 Cabin Hydraulic Pump Shutdown.wav"));
  EXPECT_THAT(During(179, UpdateSystemSounds, "Pump"),
              ElementsAre("ZXK40 Cabin Hydraulic Pump Startup.wav", "ZXK40 Cabin Hydraulic Pump Idle.wav"));
  // These 5 seconds follow the 179 above, so the three minutes run out within them.
  EXPECT_THAT(During(5, UpdateSystemSounds, "Pump"), ElementsAre("ZXK40 Cabin Hydraulic Pump Shutdown.wav"));
  EXPECT_FALSE(LoopVolume("Pump"));
}

TEST_F(SystemSounds, TheAirflowIsHeardOverTurbineGearAndSpoilers) {
  PutInFlight({47, -122}, 8000, 0, 250);
  Put("ZX_OH_Annun_RAT_UNLKD", 1);
  Put("zx_view", kVirtualCockpitView);
  EXPECT_THAT(During(1, UpdateSystemSounds, "RAT"), ElementsAre());
  Put("zx_view", 1);
  EXPECT_THAT(During(1, UpdateSystemSounds, "RAT"), ElementsAre("ZXK40 RAT_START.wav", "ZXK40 RAT_ON.wav"));
  Set("sim.gear", 1);
  EXPECT_THAT(During(12, UpdateSystemSounds, "Gear"), ElementsAre("ZXK40 Gear Drag In.wav", "ZXK40 Gear Drag On.wav"));
  simulator().aircraft.With([](sim::AircraftState& state) { state.actuators.spoilers = 1; });
  EXPECT_THAT(During(1, UpdateSystemSounds, "Spoiler"), ElementsAre("ZXK40 Spoiler.wav"));
  EXPECT_GT(LoopVolume("Spoiler"), -3000);

  // Turbine, gear and spoilers all stay out, so the low airspeed alone ends their sounds.
  Set("sim.airspeed", 59);
  EXPECT_THAT(During(1, UpdateSystemSounds, ""), ElementsAre("ZXK40 RAT_OFF.wav", "ZXK40 Gear Drag Out.wav"));
  for (const char* loop : {"RAT", "Gear", "Spoiler"}) EXPECT_FALSE(LoopVolume(loop)) << loop;
}

TEST_F(SystemSounds, TheFansFollowPowerAndPauseForAnEngineStart) {
  EXPECT_THAT(During(13, UpdateFlightDeckSounds, "_FD_"),
              ElementsAre("ZXK40_FD_BatOnStart.wav", "ZXK40_FD_Electric.wav", "ZXK40_FD_BatOnIdle.wav",
                          "ZXK40_FD_FansStart.wav", "ZXK40_FD_Recirc_LeftStart.wav", "ZXK40_FD_Recirc_LeftOn.wav",
                          "ZXK40_FD_Fans.wav"));
  Put("ZX_OH_ENG_R_START_Switch", 0);
  EXPECT_THAT(During(5, UpdateFlightDeckSounds, "_FD_"),
              ElementsAre("ZXK40_FD_FansOff.wav", "ZXK40_FD_Recirc_LeftShut.wav"));
  Put("ZX_OH_ENG_R_START_Switch", 1);
  During(12, UpdateFlightDeckSounds, "");
  EXPECT_TRUE(LoopVolume("Fans"));
  Put("power_level", 0);
  During(1, UpdateFlightDeckSounds, "");
  EXPECT_FALSE(LoopVolume("_FD_"));
}

TEST_F(SystemSounds, AltitudeAndBankAreCalledOnceUntilRearmed) {
  PutInFlight({47, -122}, 8000, 0, 250);
  // At 8,000 ft the tone comes once the selected altitude is 600 ft away, not yet at 800. Going to
  // 500 keeps it silent, and 1,000 ft rearms it for the last step.
  for (const auto& [selected, tones] : {std::pair{8800, 0u}, {8600, 1u}, {8500, 0u}, {9000, 0u}, {8000, 1u}}) {
    Set("sim.mcp_altitude", selected);
    EXPECT_EQ(During(2, UpdateFlightDeckSounds, "Alt Acq").size(), tones) << selected;
  }
  // There are two calls, one reached by 37 degrees and another by 42. Easing to 32 rearms neither,
  // 29 does, and a bank to the other side counts alike.
  for (const auto& [bank, calls] : {std::pair{37, 1u}, {42, 1u}, {32, 0u}, {42, 0u}, {29, 0u}, {-37, 1u}}) {
    Set("sim.bank", bank);
    EXPECT_EQ(During(3, UpdateFlightDeckSounds, "Bank Angle").size(), calls) << bank;
  }
}

}  // namespace
}  // namespace k40::fbw
