#include "fbw/systems/systems.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "fbw/sounds/sound_effects.h"
#include "fbw/systems/view.h"
#include "interface/fuel_pumps.h"
#include "platform/host_internals.h"
#include "server_rig.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

// A takeoff from a field at 433 ft: through 80 kt at 16 s, off the ground at 35 s, then up at 2,400 ft/min, through
// 3,000 ft above the field at 110 s, where the cabin turns from the aircraft's altitude to its schedule.
struct Flown {
  double knots, feet, height;
};
Flown TakeoffAt(double seconds) {
  constexpr double kField = 433;
  if (seconds < 35) return {5 * seconds, kField, 0};
  const double height = 40 * (seconds - 35);
  return {175, kField + height, height};
}

// A rejected takeoff from the same field: up to 100 kt at 20 s, then slowing at 10 kt a second, through 80 kt at 22 s,
// inside a frame at 16x and at 4x on 3 ticks.
Flown RejectedTakeoffAt(double seconds) {
  constexpr double kField = 433;
  return {seconds < 20 ? 5 * seconds : std::max(100 - 10 * (seconds - 20), 0.0), kField, 0};
}

struct CabinReading {
  double altitude, rate, dp, fwd_ofv, aft_ofv;
};

class Systems : public ServerRig {
 protected:
  // An eighteenth of a second at 100 kt, then a stop at 8 kt a second on a host of `ticks` a frame at `rate`, both
  // brakes at 12500: the degrees above the 15 of the air.
  double BrakeAfterAStop(double rate, int ticks) {
    constexpr double kFrom = 100;
    constexpr double kSlowing = 8;  // knots a second
    start_values.Restore();
    Set(Token::StaticTemp, 15);
    Set(Token::BrakeLeft, 12500);
    Set(Token::BrakeRight, 12500);
    // A frame at real time at 100 kt, before the stop begins at the rate.
    Set(Token::ForwardSpeed, kFrom * 1.68781);
    PassFrame();
    UpdateBrakeTemperatures();
    for (double seconds = 0; seconds < kFrom / kSlowing;) {
      PassFrame(rate, ticks);
      seconds += rate * ticks / kTicksPerSecond;
      Set(Token::ForwardSpeed, std::max(kFrom - kSlowing * seconds, 0.0) * 1.68781);
      UpdateBrakeTemperatures();
    }
    return ReadNamed("ZX_Brake_Temp1") / 0.0102;
  }

  // The cabin flown along a path for `seconds` on a host of `ticks` a frame at `rate`, read every 48 eighteenths of a
  // simulated second, where the frames of 16x on 18 and of 4x on 6 both end.
  std::vector<CabinReading> CabinAlong(Flown (*path)(double), double seconds, double rate, int ticks) {
    constexpr int kEighteenthsBetweenReadings = 48;
    start_values.Restore();
    std::vector<CabinReading> readings;
    for (double flown = 0; flown < seconds * kTicksPerSecond;) {
      PassFrame(rate, ticks);
      flown += rate * ticks;
      const Flown at = path(flown / kTicksPerSecond);
      Fly(at.knots, at.feet);
      SetHeight(at.height);
      UpdatePressurisation();
      if (std::fmod(flown, kEighteenthsBetweenReadings) != 0) continue;
      readings.push_back({ReadNamed("zx_cabin_alt"), ReadNamed("zx_cabin_rate"), ReadNamed("zx_cabin_dp"),
                          ReadNamed("zx_cabin_fwd_ofv"), ReadNamed("zx_cabin_aft_ofv")});
    }
    return readings;
  }

  static void SwitchOn(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) WriteNamed(button, 1);
  }

  static double ClickHandle(const std::string& handle, int click) {
    WriteNamed(handle + "_clicked", click);
    RunAtStep(UpdateFireHandles, 8);
    return ReadNamed(handle);
  }

  void Fill(double centre, double left, double right) { SetFuelTankGallons(centre, left, right); }
  void ExpectTanks(double centre, double left, double right) {
    EXPECT_NEAR(ReadFuelTankCenterGallons(), centre, 1e-4);
    EXPECT_NEAR(ReadFuelTankLeftMainGallons(), left, 1e-4);
    EXPECT_NEAR(ReadFuelTankRightMainGallons(), right, 1e-4);
  }
};

constexpr int kTurn = 1;
constexpr int kPull = 2;

TEST_F(Systems, AnEngineFireUnlocksTheHandleWhoseTurnsAlternateBetweenTheBottles) {
  const char* handle = "ZX_AFT_ENG2_FIRE_HNDL";
  Set(Token::Burning2, 1);
  EXPECT_EQ(ClickHandle(handle, kPull), 0);
  Set(Token::Fire2, 1);
  EXPECT_EQ(ClickHandle(handle, kPull), 3);
  EXPECT_EQ(ClickHandle(handle, kTurn), 2);
  EXPECT_EQ(ReadNamed("ZX_AFT_ENGBTL_1_Annun"), 1);
  EXPECT_EQ(ReadNamed("ZX_AFT_ENGBTL_2_Annun"), 0);
  EXPECT_EQ(ClickHandle(handle, kTurn), 3);
  EXPECT_EQ(ClickHandle(handle, kTurn), 4);
  EXPECT_EQ(ReadNamed("ZX_AFT_ENGBTL_2_Annun"), 1);
  EXPECT_EQ(ClickHandle(handle, kPull), 0);
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::FuelShut2, 1}, {KeyEvent::FireBottle, 12}, {KeyEvent::FireBottle, 12}}));
}

TEST_F(Systems, TheApuBottlePutsOutTheFireForGoodInTheNinthSecond) {
  Set(Token::FireApu, 1);
  RunSeconds(UpdateFireHandles, 20);
  ClickHandle("ZX_OH_APU_FIRE_HNDL", kPull);
  ClickHandle("ZX_OH_APU_FIRE_HNDL", kTurn);
  RunSeconds(UpdateFireHandles, 8);
  EXPECT_EQ(ReadNamed("zx_apu_fire"), 1);
  for (int second = 0; second < 2; ++second) {
    RunSeconds(UpdateFireHandles, 1);
    EXPECT_EQ(ReadNamed("zx_apu_fire"), 0);
  }
}

TEST_F(Systems, RollingUnplugsExternalPowerAndAWeakStartIsExplainedOnce) {
  schedule.startup_seconds = 31;
  SwitchOn({"EXT_POWER_AVAIL", "ZX_OH_ENG_R_START_Switch"});
  WriteNamed("power_level", 5);
  Set(Token::ForwardSpeed, -5);
  RunSeconds(UpdateElectricalGlue, 3);
  EXPECT_EQ(ReadNamed("EXT_POWER_AVAIL"), 0);
  EXPECT_EQ(ReadNamed("power_avail"), 1);
  ASSERT_EQ(bench.tips.size(), 2u);
  EXPECT_TRUE(Contains(bench.tips[1], "not sufficient to start engines"));
}

TEST_F(Systems, TheParkingBrakeLetsGoWithoutAnyPower) {
  Set(Token::ParkBrake, 32767);
  for (const auto& [seconds, towing, released] : {std::tuple{40, 0, 0u}, {41, 1, 0u}, {41, 0, 1u}}) {
    schedule.flown_since_start = SimSeconds(seconds);
    WriteNamed("ZX_OH_TOWER_PWR_Button", towing);
    RunSeconds(ReleaseUnpoweredParkingBrake, 1);
    EXPECT_EQ(TakeSent().size(), released);
  }
}

TEST_F(Systems, BrakesHeatOnTheirOwnSideAndCoolFastestInTheAirflow) {
  Set(Token::StaticTemp, 15);
  Set(Token::ForwardSpeed, 100 * 1.68781);
  Set(Token::BrakeLeft, 12500);
  RunSeconds(UpdateBrakeTemperatures, 10);
  // Each frame heats by the mean of the braking at its start and its end: the frames in which the brake comes on and
  // goes off heat by half, and together as one frame, so that 10 s of braking heat as 10 s.
  Set(Token::BrakeLeft, 0);
  RunSteps(UpdateBrakeTemperatures, 1);
  EXPECT_NEAR(ReadNamed("ZX_Brake_Temp1"), 115 * 0.0102, 1e-6);
  EXPECT_NEAR(ReadNamed("ZX_Brake_Temp3"), 0.15, 1e-6);
  SetHeight(500);
  Set(Token::GearLever, 16383);
  RunSeconds(UpdateBrakeTemperatures, 1);
  EXPECT_NEAR(ReadNamed("ZX_Brake_Temp1"), 113.3 * 0.0102, 1e-6);
}

// The stop begins at real time and goes on at the rate, as when the crew raises the rate in the rollout. Its heat is
// the rolling that the frames cover: the first long frame, which begins at 100 kt, heats by its mean speed, and not
// as if it had rolled all of it at the speed of its end (16x read 58.4 degrees so, and 4x on 6 frames 59.4).
TEST_F(Systems, AStopHeatsTheBrakesAlikeAtEveryRate) {
  for (const auto& [rate, ticks] : {std::pair{1.0, 1}, {16.0, 1}, {4.0, 3}}) {
    // 5.6 knot-seconds at 100 kt and 623.4 from 100 kt down to 5, below which the brakes do not heat, each worth
    // 12500 x 0.000008 degrees.
    EXPECT_NEAR(BrakeAfterAStop(rate, ticks), 15 + 62.9, 0.01 * 62.9) << rate << "x, " << ticks << " ticks a frame";
  }
}

// The frame in which the crew raises the rate beyond what the host's frames allow is longer than a simulated second:
// the laws fly a second of it, but the brakes and the cabin live through all of it.
TEST_F(Systems, AFrameOfSixteenSecondsHeatsTheBrakesAndMovesTheCabinOverAllOfIt) {
  Set(Token::StaticTemp, 15);
  Set(Token::ForwardSpeed, 100 * 1.68781);
  Set(Token::BrakeLeft, 12500);
  SwitchOn({"ZX_OH_OV_FWD_Button", "ZX_OH_OV_AFT_Button", "ZX_OH_AC_LPACK_Button"});
  RunSteps(UpdateBrakeTemperatures, 1);
  const double braking = ReadNamed("ZX_Brake_Temp1");
  PassFrame(16, kStepsPerCycle);
  UpdateBrakeTemperatures();
  // 100 kt x 12500 x 0.000008 a second, for 16 seconds.
  EXPECT_NEAR(ReadNamed("ZX_Brake_Temp1") - braking, 160 * 0.0102, 1e-6);

  Fly(250, 35000);
  PassFrame(16, kStepsPerCycle);
  UpdatePressurisation();
  // 16 s at 900 ft/min is 240 ft, published to the nearest 100; the pressure follows at 0.1 psi a second.
  EXPECT_EQ(ReadNamed("zx_cabin_alt"), 200);
  EXPECT_EQ(ReadNamed("zx_cabin_rate"), 900);
  EXPECT_NEAR(ReadNamed("zx_cabin_dp"), 1.6, 1e-9);
  // The valves, at 10 % a second, reach the closure of a cabin climbing at 900 ft/min: 25 % aft, 20 % forward.
  EXPECT_NEAR(ReadNamed("zx_cabin_aft_ofv"), 75, 1e-9);
  EXPECT_NEAR(ReadNamed("zx_cabin_fwd_ofv"), 80, 1e-9);
}

TEST_F(Systems, AnEngineWithoutPumpsIsCrossfedOrStarvesWithTheNoseHigh) {
  schedule.flown_since_start = 50_sim_s;
  Fly(250, 39000);
  Fill(5000, 5500, 5500);
  Set(Token::Feed1, 2);
  Set(Token::Feed2, 6);
  SwitchOn({"ZX_OH_CNTRPUMP_R_Button"});
  WriteNamed(kFuelPumpPressures.right.centre, kCentrePumpDelivers);
  const auto feed = [&](double pitch) {
    Set(Token::PitchDown, pitch);
    RunAtStep(UpdateFuelSystem, 2);
    return TakeKeys();
  };
  EXPECT_EQ(feed(-3), Keys{});
  EXPECT_EQ(feed(-3.3), (Keys{{KeyEvent::Feed1Off, 0}}));
  Set(Token::Feed1, 0);
  EXPECT_EQ(feed(-3), Keys{});
  EXPECT_EQ(feed(-2.1), (Keys{{KeyEvent::Feed1Left, 2}}));
  SwitchOn({"ZX_OH_FUEL_CROSSFEED_Button"});
  EXPECT_EQ(feed(-9), (Keys{{KeyEvent::Feed1Centre, 6}}));
  Fill(0, 5500, 5500);
  EXPECT_EQ(feed(-9), (Keys{{KeyEvent::Feed1Right, 3}, {KeyEvent::Feed2Right, 3}}));
}

// The right centre pump is switched on, but has no power and so no pressure: engine 2 leaves the centre tank.
TEST_F(Systems, APumpWithoutPressureFeedsNothing) {
  Fly(250, 39000);
  Fill(5000, 5500, 5500);
  Set(Token::Feed1, 2);
  Set(Token::Feed2, 6);
  SwitchOn({"ZX_OH_LPUMP_FWD_Button", "ZX_OH_RPUMP_FWD_Button", "ZX_OH_CNTRPUMP_R_Button"});
  for (const Side side : kSides) WriteNamed(kFuelPumpPressures[side].forward, 20);
  RunAtStep(UpdateFuelSystem, 2);
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::Feed2Right, 3}}));
  Set(Token::Feed2, 3);
  WriteNamed(kFuelPumpPressures.right.centre, 30);
  RunAtStep(UpdateFuelSystem, 2);
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::Feed2Centre, 6}}));
}

TEST_F(Systems, JettisonAndTheApuStopInAPauseAndAtEmptyTanks) {
  Fly(250, 10000);
  bench.expressions["(A:TOTAL WEIGHT,pounds)"] = 430000;
  Fill(1000, 1, 3000);
  SwitchOn({"ZX_OH_FUEL_ARM_Button", "ZX_OH_NZL_L_Button", "ZX_OH_CNTRPUMP_L_Button"});
  WriteNamed("zx_apu_rpm", 100);
  host_state.host_paused = true;
  RunSeconds(UpdateFuelSystem, 1);
  ExpectTanks(1000, 1, 3000);
  host_state.host_paused = false;
  RunSeconds(UpdateFuelSystem, 1);
  ExpectTanks(995.66, 0, 2998.44);
}

// Half a gallon a second each way, stopping where the tanks are 10 gallons apart, not beyond: the balance is no fault.
TEST_F(Systems, BalancingMovesFuelToTheLighterSideUntilBalanced) {
  Fill(0, 2989, 3000.5);
  SwitchOn({"ZX_OH_FUEL_BALANCE_Button"});
  RunSeconds(UpdateFuelSystem, 4);
  ExpectTanks(0, 2989.75, 2999.75);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_FBB_FAULT"), 0);
  Fill(0, 2995, 3000.5);
  RunSeconds(UpdateFuelSystem, 1);
  EXPECT_EQ(ReadNamed("ZX_OH_Annun_FBB_FAULT"), 1);  // within 10 gallons already: nothing to balance
}

TEST_F(Systems, FuelThatAStartBurnsBeyondTheShownFlowIsReturned) {
  Fill(0, 1000, 1000);
  Set(Token::Fan2, 25);
  Set(Token::JetFlow2, 5000);
  RunSeconds(UpdateFuelSystem, 1);
  EXPECT_EQ(ReadNamed("zx_eng2_fuel_flow"), 1300);
  ExpectTanks(0, 1000, 1000 + 3700.0 / 23833);
}

// The first engine idles; the second turns on its starter with its fuel still cut off, or has just lit.
TEST_F(Systems, AStartReturnsNoMoreFuelThanTheEngineBurnt) {
  Fill(0, 1000, 1000);
  Set(Token::Fan1, 22);
  Set(Token::JetFlow1, 5700);
  Set(Token::Fan2, 8);
  Set(Token::JetFlow2, 0);
  RunSeconds(UpdateFuelSystem, 1);
  EXPECT_EQ(ReadNamed("zx_eng2_fuel_flow"), 0);
  EXPECT_NEAR(ReadFuelTankRightMainGallons(), 1000, 1e-9);

  Set(Token::JetFlow2, 600);
  RunSeconds(UpdateFuelSystem, 1);
  EXPECT_EQ(ReadNamed("zx_eng2_fuel_flow"), 0);
  EXPECT_LE(ReadFuelTankRightMainGallons(), 1000 + 600.0 / 23833 + 1e-9);
}

TEST_F(Systems, TheCabinFollowsItsScheduleAndHoldsItsTop) {
  SwitchOn({"ZX_OH_OV_FWD_Button", "ZX_OH_OV_AFT_Button", "ZX_OH_AC_LPACK_Button"});
  Fly(250, 35000);
  RunSeconds(UpdatePressurisation, 10);
  EXPECT_EQ(ReadNamed("zx_cabin_rate"), 900);
  EXPECT_NEAR(ReadNamed("zx_cabin_dp"), 1, 1e-9);
  RunSeconds(UpdatePressurisation, 400);
  EXPECT_EQ(ReadNamed("zx_cabin_alt"), 5000);
  EXPECT_NEAR(ReadNamed("zx_cabin_dp"), 8.04, 1e-9);
  EXPECT_NEAR(ReadNamed("zx_cabin_aft_ofv"), 39, 1e-9);
  Fly(250, 47000);
  RunSeconds(UpdatePressurisation, 400);
  EXPECT_EQ(ReadNamed("zx_cabin_alt"), 6000);
  EXPECT_NEAR(ReadNamed("zx_cabin_dp"), 9.4, 1e-9);
}

TEST_F(Systems, TheCabinFlownAlongTheSamePathReadsAtEveryRateAsAtRealTime) {
  SwitchOn({"ZX_OH_OV_FWD_Button", "ZX_OH_OV_AFT_Button", "ZX_OH_AC_LPACK_Button"});
  const std::vector<CabinReading> real_time = CabinAlong(TakeoffAt, 180, 1, 1);
  EXPECT_EQ(real_time[39].altitude, 1500);  // 106.7 s: 1,508 ft, 15 ft a second up from the field since 35 s
  for (const auto& [rate, ticks] : {std::pair{16.0, 1}, {4.0, 3}}) {
    const std::vector<CabinReading> at_rate = CabinAlong(TakeoffAt, 180, rate, ticks);
    ASSERT_EQ(at_rate.size(), real_time.size());
    for (size_t i = 0; i < real_time.size(); ++i) {
      const CabinReading& was = real_time[i];
      const CabinReading& is = at_rate[i];
      SCOPED_TRACE(Format("%gx, %d ticks a frame, at %.1f s", rate, ticks, (i + 1) * 48.0 / kTicksPerSecond));
      // Through 80 kt, off the ground and through 3,000 ft, each part of the frame is taken on its side. What a frame
      // cannot tell is where inside it the aircraft's path bends: a frame that holds the lift-off climbs the cabin at
      // its 15 ft a second over all of it, and one in which the cabin reaches its schedule sets the valves from the
      // frame's mean rate. Each is at most a frame of the cabin's or the valves' travel.
      const double frame_s = rate * ticks / kTicksPerSecond;
      EXPECT_NEAR(is.dp, was.dp, 15 * frame_s * 0.000268 + 1e-9);
      EXPECT_NEAR(is.fwd_ofv, was.fwd_ofv, 10 * frame_s + 1e-9);
      EXPECT_NEAR(is.aft_ofv, was.aft_ofv, 10 * frame_s + 1e-9);
      EXPECT_NEAR(is.altitude, was.altitude, 100);
      // The rate is the frame's mean: the same wherever real time holds it over the readings on either side.
      const bool steady =
          i > 0 && i + 1 < real_time.size() && real_time[i - 1].rate == was.rate && real_time[i + 1].rate == was.rate;
      if (steady) {
        EXPECT_EQ(is.rate, was.rate);
      }
    }
  }
}

// On the ground the valves close at 10 % a second from 80 kt up, and open again below it. At 16x and at 4x on 3 ticks
// the aircraft slows through 80 kt inside a frame: the valves close for the part of it above 80 kt and open for the
// rest, as at real time, where they are 60 % closed at 22 s.
TEST_F(Systems, TheValvesTurnAtTheMomentTheAircraftSlowsThrough80KtInsideAFrame) {
  SwitchOn({"ZX_OH_OV_FWD_Button", "ZX_OH_OV_AFT_Button", "ZX_OH_AC_LPACK_Button"});
  const std::vector<CabinReading> real_time = CabinAlong(RejectedTakeoffAt, 32, 1, 1);
  ASSERT_EQ(real_time.size(), 12u);
  // 21.3 s: closing since 16 s, 53.3 % closed; 24 s: opening since 22 s, 40 % closed.
  EXPECT_NEAR(real_time[7].aft_ofv, 100 - 53.333, 1e-3);
  EXPECT_NEAR(real_time[8].aft_ofv, 100 - 40, 1e-9);
  for (const auto& [rate, ticks] : {std::pair{16.0, 1}, {4.0, 3}}) {
    const std::vector<CabinReading> at_rate = CabinAlong(RejectedTakeoffAt, 32, rate, ticks);
    ASSERT_EQ(at_rate.size(), real_time.size());
    for (size_t i = 0; i < real_time.size(); ++i) {
      SCOPED_TRACE(Format("%gx, %d ticks a frame, at %.1f s", rate, ticks, (i + 1) * 48.0 / kTicksPerSecond));
      EXPECT_NEAR(at_rate[i].aft_ofv, real_time[i].aft_ofv, 1e-9);
      EXPECT_NEAR(at_rate[i].fwd_ofv, real_time[i].fwd_ofv, 1e-9);
    }
  }
}

TEST_F(Systems, ManualValvesSetHowFastTheCabinClimbs) {
  SwitchOn({"ZX_OH_AC_RPACK_Button"});
  Fly(250, 30000);
  RunSeconds(UpdatePressurisation, 1);
  EXPECT_EQ(ReadNamed("zx_cabin_rate"), 1200);
  WriteNamed("ZX_OH_OV_FWD_Switch_CLICKED", 2);
  RunSeconds(UpdatePressurisation, 1);
  EXPECT_EQ(ReadNamed("zx_cabin_fwd_ofv"), 90);
  RunSeconds(UpdatePressurisation, 10);
  EXPECT_EQ(ReadNamed("zx_cabin_fwd_ofv"), 0);
  EXPECT_EQ(ReadNamed("zx_cabin_rate"), 600);
}

TEST_F(Systems, TheViewChoosesWhichSoundsAreHeard) {
  host_state.host_sound_on = true;
  for (const auto& [view, paused, inside, outside] :
       {std::tuple{2, false, 0, -5000}, {1, false, -5000, 0}, {1, true, -5000, -5000}}) {
    host_state.view_code = view;
    host_state.host_paused = paused;
    RunSeconds(UpdateViewVolumes, 1);
    EXPECT_EQ(sound_volumes.master_sound_volume, inside);
    EXPECT_EQ(sound_volumes.rat_apu_volume, outside);
  }
}

struct FakeMemory final : HostInternals {
  std::map<std::uintptr_t, std::uint32_t> words;
  std::map<std::uintptr_t, double> numbers;

  std::optional<std::uintptr_t> ModuleBase(std::string_view) override { return 1000000; }
  bool WriteCode(std::uintptr_t, std::uint8_t) override { return false; }
  bool ReadMemory(std::uintptr_t address, std::span<std::byte> bytes) override {
    if (words.contains(address)) std::memcpy(bytes.data(), &words[address], sizeof(std::uint32_t));
    if (numbers.contains(address)) std::memcpy(bytes.data(), &numbers[address], sizeof(double));
    return words.contains(address) || numbers.contains(address);
  }
};

TEST_F(Systems, TheEyePointIsFollowedThroughTheHostsMemory) {
  FakeMemory memory;
  memory.words = {{1166104, 0x1000}, {0x10D0, 0x2000}, {0x2010, 2},     {0x2020, 0x3000},
                  {0x305C, 0x4000},  {0x304C, 3},      {0x400C, 0x5000}};
  memory.numbers = {{0x5048, Radians(10 / kFeetPerNm / 60)}, {0x5050, 0}};  // ten feet north
  services.internals = &memory;
  host_state.host_build = 61637;
  RunSteps(UpdateViewPosition, 4);
  EXPECT_EQ(ReadNamed("ZX_DeltaY"), 4);
  Set(Token::HeadingTrue, 90);
  RunSeconds(UpdateViewPosition, 1);
  EXPECT_NEAR(ReadNamed("ZX_DeltaX"), -10, 0.05);
  memory.words.erase(0x2020);
  RunSeconds(UpdateViewPosition, 1);
  EXPECT_NEAR(ReadNamed("ZX_DeltaX"), -10, 0.05);
}

}  // namespace
}  // namespace k40::fbw
