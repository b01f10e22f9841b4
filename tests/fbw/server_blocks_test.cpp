#include <algorithm>
#include <string>

#include "fbw/autoflight/smoothing.h"
#include "fbw/autoflight/state.h"
#include "fbw/cockpit_glue.h"
#include "fbw/host_patch.h"
#include "fbw/start_up.h"
#include "fbw/systems/speedbrake.h"
#include "fbw/thrust/state.h"
#include "fbw/tuning/state.h"
#include "platform/host_internals.h"
#include "server_rig.h"

namespace k40::fbw {
namespace {

using ServerBlocks = ServerRig;

TEST_F(ServerBlocks, StartUpGreetsAndLightsTheDomeAtNight) {
  RunSeconds(CountStartUp, 37);
  EXPECT_EQ(bench.tips.size(), 5u);
  EXPECT_EQ(ReadNamed("ZX_OH_DOME_Knob"), 1);
  RunSeconds(CountStartUp, 60);
  ASSERT_EQ(bench.tips.size(), 6u);
  EXPECT_TRUE(Contains(bench.tips.back(), "complete"));
  EXPECT_EQ(schedule.startup_seconds, 50);
}

TEST_F(ServerBlocks, AJumpRestartsTheSettleCount) {
  RunSeconds(CountSettling, 70);
  EXPECT_EQ(schedule.settle_seconds, 60);
  // The jump shows in the frame after it, and the count starts again there: three seconds later it stands at 3.
  SetAltitude(501);
  RunSeconds(CountSettling, 3);
  EXPECT_EQ(schedule.settle_seconds, 3);
}

// At 16x a real second flies sixteen simulated ones: a descent at 4,000 ft/min goes down more than a jump's height in
// one, and is still no reposition; a jump in one frame is one at any rate.
TEST_F(ServerBlocks, ASteepDescentAtSixteenTimesIsNoJump) {
  constexpr double kRate = 16;
  constexpr double kDescentFtPerSecond = 4000 / 60.0;
  double altitude = 30000;
  const auto frame = [&](double drop_ft) {
    MoveOn(FrameTime{.ticks = 1, .rate = kRate});
    altitude -= drop_ft;
    SetAltitude(altitude);
    CountSettling();
  };
  SetAltitude(altitude);
  for (int second = 0; second < 70; ++second)
    for (int step = 0; step < kStepsPerCycle; ++step) frame(0);
  ASSERT_EQ(schedule.settle_seconds, 60);
  int least = schedule.settle_seconds;
  for (int second = 0; second < 10; ++second) {
    for (int step = 0; step < kStepsPerCycle; ++step) {
      frame(kDescentFtPerSecond * kRate / kStepsPerCycle);
      least = std::min(least, schedule.settle_seconds);
    }
  }
  EXPECT_EQ(least, 60);
  frame(501);
  EXPECT_EQ(schedule.settle_seconds, 0);
  schedule = {};
}

TEST_F(ServerBlocks, RadiosDecodeTheHostsDigits) {
  Set(Token::Vhf2Standby, 0x1827);
  Set(Token::SquawkCode, 0x7700);
  EXPECT_DOUBLE_EQ(ReadComStandbyMhz(Side::Right), 118.27);
  EXPECT_DOUBLE_EQ(ReadComStandbyMhz(Side::Left), 100);
  EXPECT_EQ(ReadTransponderCode(), 7700);
}

struct PatchRecorder final : HostInternals {
  std::optional<std::uintptr_t> base;
  std::vector<std::pair<std::uintptr_t, int>> written;

  std::optional<std::uintptr_t> ModuleBase(std::string_view) override { return base; }
  bool ReadMemory(std::uintptr_t, std::span<std::byte>) override { return false; }
  bool WriteCode(std::uintptr_t address, std::uint8_t byte) override {
    written.emplace_back(address, byte);
    return true;
  }
};

TEST_F(ServerBlocks, OnlyAKnownHostBuildIsPatchedAndOnlyOnce) {
  PatchRecorder internals;
  internals.base = 1000000;
  services.internals = &internals;
  for (const auto& [version, build] : {std::pair{10, 61000}, {11, 61472}, {10, 61637}, {10, 61637}}) {
    host_state.host_version_major = version;
    host_state.host_build = build;
    PatchHostCodeOnce();
  }
  EXPECT_EQ(internals.written, (decltype(internals.written){{1460386, 0xEB}}));
}

TEST_F(ServerBlocks, NothingIsPatchedWithoutTheHostsModule) {
  PatchRecorder internals;
  services.internals = &internals;
  host_state.host_version_major = 10;
  host_state.host_build = 62615;
  PatchHostCodeOnce();
  EXPECT_TRUE(internals.written.empty());
}

TEST_F(ServerBlocks, AutobrakeSelectorAndHostMeet) {
  constexpr auto kMore = KeyEvent::AutobrakeMore;
  constexpr auto kLess = KeyEvent::AutobrakeLess;
  const struct {
    double selector, setting, height, selector_after;
    Keys keys;
  } cases[] = {
      {-1, 1, kOnWheelsFt, -1, {{kLess, 0}}}, {-1, 0, 25, 0, {}},         {-1, 1, 500, 0, {}},
      {0, 0, kOnWheelsFt, 0, {{kMore, 0}}},   {3, 1, kOnWheelsFt, 1, {}}, {3, 1, 500, 3, {{kMore, 0}}},
      {1, 4, kOnWheelsFt, 1, {{kLess, 0}}},   {6, 5, 500, 6, {}},
  };
  for (const auto& c : cases) {
    WriteNamed("auto_brake_switch", c.selector);
    Set(Token::AutobrakeStep, c.setting);
    SetHeight(c.height);
    RunAtStep(SynchroniseAutobrake, 4);
    EXPECT_EQ(ReadNamed("auto_brake_switch"), c.selector_after) << c.selector << " " << c.setting;
    EXPECT_EQ(TakeKeys(), c.keys) << c.selector << " " << c.setting;
  }
}

TEST_F(ServerBlocks, SettingTheParkingBrakeClearsTheGpwsOverrides) {
  tcp_settings.gpws_gear_ovrd = true;
  WriteNamed("ZX_tcp1_GEAR_OVRD", 1);
  WriteNamed("zx_trigger_sound", 17);
  PlayRequestedSound();
  EXPECT_FALSE(tcp_settings.gpws_gear_ovrd);
  EXPECT_EQ(ReadNamed("ZX_tcp1_GEAR_OVRD"), 0);
  EXPECT_EQ(ReadNamed("zx_trigger_sound"), 0);
}

TEST_F(ServerBlocks, AudioReceiversAndAlternateGearAreSentOnce) {
  WriteNamed("ZX_AFT_L_AUDIO_VOR_RECEIVE_Knob", 1);
  for (const int position : {2, 3}) {
    WriteNamed("ZX_AFT_L_AUDIO_VOR_Knob", position);
    RunSeconds(UpdateAudioReceivers, 2);
  }
  WriteNamed("ZX_altn_gear_extend", 1);
  RunSeconds(ExtendAlternateGear, 2);
  EXPECT_EQ(
      TakeKeys(),
      (Keys{{KeyEvent::HearAdf1, 1}, {KeyEvent::HearAdf1, 0}, {KeyEvent::HearAdf2, 1}, {KeyEvent::LowerGear, 1}}));
}

// The thrust-set and NO AUTOLAND calls rearm once their modes have gone as many seconds of the flight after as at real
// time: once a real second, at 16x a mode that came back within 16 s of the flight was not called again.
TEST_F(ServerBlocks, CallsRearmAsSoonAfterTheirModesGoAsAtRealTime) {
  struct HostFrames {
    double rate;
    int ticks;  // a frame's
  };
  for (const HostFrames host : {HostFrames{1, 1}, HostFrames{16, 1}, HostFrames{4, 3}, HostFrames{2, 6}}) {
    const double frame_s = host.rate * host.ticks / kTicksPerSecond;
    double slowest = 0;
    // Gone at each place in the cycle.
    for (int frames_later = 0; frames_later < kTicksPerSecond / host.ticks; ++frames_later) {
      const std::string at = Format("%gx on %d ticks a frame, %d frames later", host.rate, host.ticks, frames_later);
      for (int frame = 0; frame < frames_later; ++frame) PassFrame(host.rate, host.ticks);
      throttles.thrust_set_called = true;
      autoflight.no_autoland_called = true;
      autoflight.at_mode_int = AtMode::Spd;
      autoflight.vert_mode = VertMode::Alt;
      double second = 0;
      while (second < 40 && (throttles.thrust_set_called || autoflight.no_autoland_called)) {
        PassFrame(host.rate, host.ticks);
        RearmCallouts();
        second += frame_s;
      }
      ASSERT_FALSE(throttles.thrust_set_called || autoflight.no_autoland_called) << at;
      slowest = std::max(slowest, second);
    }
    RecordProperty(Format("rearmed_after_%gx_%d_ticks", host.rate, host.ticks), Format("%.2f", slowest));
    // Judged once a second of the flight, within the frame that stands for its moment.
    EXPECT_LE(slowest, 1 + frame_s + 1e-6) << host.rate << "x";
  }
}

TEST_F(ServerBlocks, LawsAreResetDuringASlewAndOnceAfterIt) {
  for (const auto& [slewing, mode_after] : {std::pair{1, 0}, {0, 0}, {0, 3}}) {
    bench.expressions["(A:IS SLEW ACTIVE,bool)"] = slewing;
    SetLatMode(LatMode::HdgSel);
    RunSeconds(ResetLawsWhileSlewing, 1);
    EXPECT_EQ(ReadNamed("ap_lat_mode"), mode_after);
  }
}

TEST_F(ServerBlocks, SpeedbrakeThroughALandingATouchAndGoAndReverse) {
  const Keys extend = {{KeyEvent::SpeedbrakeOut, 0}};
  const Keys stow = {{KeyEvent::SpeedbrakeIn, 0}};
  const struct {
    const char* moment;
    double height, knots, levers, armed, handle, reverser;
    Keys keys;
  } story[] = {
      {"armed on final", 100, 140, 0, 1, 0, 0, {}},
      {"touchdown with thrust", kOnWheelsFt, 130, 3000, 1, 0, 0, {}},
      {"idle", kOnWheelsFt, 130, 0, 1, 0, 0, extend},
      {"thrust advanced", kOnWheelsFt, 100, 9000, 0, 16383, 0, stow},
      {"take-off rejected", kOnWheelsFt, 90, 0, 0, 0, 0, extend},
      {"taxiing off", kOnWheelsFt, 30, 9000, 0, 16383, 0, stow},
      {"reverse", kOnWheelsFt, 30, 0, 0, 0, 50, extend},
  };
  for (const auto& s : story) {
    SetHeight(s.height);
    SetAirspeed(s.knots);
    SetLevers(s.levers);
    Set(Token::SpeedbrakeArmed, s.armed);
    Set(Token::SpeedbrakeLever, s.handle);
    Set(Token::Reverser2, s.reverser);
    RunSeconds(UpdateAutomaticSpeedbrake, 1);
    EXPECT_EQ(TakeKeys(), s.keys) << s.moment;
  }
}

TEST_F(ServerBlocks, DirectorBarsAreRateLimitedOnlyInManualFlight) {
  const auto command_a_turn = [] {
    director.fd_bank_cmd = 25;
    SmoothFlightDirector();
  };
  RunSeconds(command_a_turn, 1);
  EXPECT_EQ(ReadNamed("ZX_FD_Bank"), 0);
  Set(Token::DirectorOn, 1);
  RunSeconds(command_a_turn, 1);
  EXPECT_NEAR(ReadNamed("ZX_FD_Bank"), 3.6, 1e-9);
  EXPECT_NEAR(ReadNamed("ZX_FD_Pitch"), -0.9, 1e-9);
  autoflight.ap_engaged = true;
  RunSteps(command_a_turn, 1);
  EXPECT_NEAR(ReadNamed("ZX_FD_Bank"), 25, 1e-9);
}

// Three times faster, a simulated second is six frames, and the bars move in it as far as in eighteen at real time.
TEST_F(ServerBlocks, DirectorBarsMoveBySimulatedTime) {
  Set(Token::DirectorOn, 1);
  RunSteps(
      [] {
        director.fd_bank_cmd = 25;
        SmoothFlightDirector();
      },
      kStepsPerCycle / 3, 3);
  EXPECT_NEAR(ReadNamed("ZX_FD_Bank"), 3.6, 1e-9);
  EXPECT_NEAR(ReadNamed("ZX_FD_Pitch"), -0.9, 1e-9);
}

TEST_F(ServerBlocks, AirspeedIsDrawnToTheSelectedSpeedWhichStaysAbove100) {
  SetAirspeed(251);
  Set(Token::DialledSpeed, 250);
  RunSeconds(SmoothDisplayValues, 1);
  EXPECT_NEAR(ReadNamed("airspeed_smooth"), 250.75, 1e-9);
  Set(Token::DialledSpeed, 80);
  RunSeconds(SmoothDisplayValues, 1);
  EXPECT_NEAR(ReadNamed("airspeed_smooth"), 251, 1e-9);
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::DialSpeed, 100}}));
}

}  // namespace
}  // namespace k40::fbw
