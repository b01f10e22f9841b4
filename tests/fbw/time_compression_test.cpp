// The cruise at the rates of time that crews use on long legs, where each frame of the host covers up to nearly a
// second of flight, and the takeoff roll at the rates that the window offers.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "closed_loop.h"
#include "fixture/mcchord_turns.h"
#include "host/world/earth.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;

constexpr double kCruiseSeconds = 600;
constexpr double kSettledAfterTurnSeconds = 90;
constexpr double kLargestBank = 30;       // degrees, as at real time
constexpr double kLevelOnALegBank = 3;    // degrees
constexpr double kLevelWithinFt = 70;     // twice the 29 to 35 ft that the aircraft wander at 1x, 8x and 16x
constexpr double kSettledWithinNm = 0.3;  // at real time, which settles within 0.12 to 0.14 NM

// At 8x and 16x LNAV's aim point lies 2 and 3 NM farther along the leg than the 2.93 NM of 293 kt true at real time,
// which lowers its heading's gain on the track by that ratio: the aircraft settles more slowly, 0.26 and 0.31 NM off
// a minute and a half after the turn where they settle within 0.14 without it.
double SettledWithinNm(double rate) {
  constexpr double kAimNm = 2.93;
  const double lead_nm = rate == 16 ? 3 : rate == 8 ? 2 : rate == 4 ? 1 : 0;
  return kSettledWithinNm * (kAimNm + lead_nm) / kAimNm;
}

using Flight = std::tuple<std::tuple<int, sim::EngineFamily, int>, double>;

class CruiseAtRate : public McChordTurns, public testing::WithParamInterface<Flight> {
 protected:
  struct Leg {
    LatLon from;
    LatLon to;
    double worst_settled_nm = 0;  // from a minute and a half after the turn onto it
    double worst_settled_bank = 0;
    double entry_side = 0;    // of the leg: the turn onto it begins on this side, and ends on it
    double overshoot_nm = 0;  // beyond the leg, on the other side
  };

  void SetUp() override {
    std::tie(options.variant, options.engines, options.frames_per_second) = std::get<0>(GetParam());
    StartReadyToFly();
  }
};

TEST_P(CruiseAtRate, HoldsItsLevelAndItsLegsThroughTheTurns) {
  const double rate = std::get<1>(GetParam());
  ASSERT_NO_FATAL_FAILURE(JoinTheRoute(20));
  ASSERT_EQ(Get("ap_lat_mode"), 6) << "LNAV";
  std::vector<Leg> legs = {
      {{Get("sim.latitude"), Get("sim.longitude")}, kMcChord}, {kMcChord, kAlder}, {kAlder, kHelen}};
  Set("sim.rate", rate);
  ASSERT_EQ(Get("sim.rate"), rate);

  const double start = Get("sim.seconds");
  double worst_altitude_ft = 0;
  double largest_bank = 0;
  int leg = 0;
  int flown_stpos = deck::route.stpos;
  double on_leg_since = start - kSettledAfterTurnSeconds;
  while (Get("sim.seconds") - start < kCruiseSeconds) {
    Frames(1);
    if (deck::route.stpos != flown_stpos) {
      flown_stpos = deck::route.stpos;
      ++leg;
      on_leg_since = Get("sim.seconds");
      ASSERT_LT(leg, static_cast<int>(legs.size()));
    }
    const LatLon here = {Get("sim.latitude"), Get("sim.longitude")};
    const double off_nm = CrossTrackNm(legs[leg].from, legs[leg].to, here);
    if (legs[leg].entry_side == 0) legs[leg].entry_side = off_nm < 0 ? -1 : 1;
    legs[leg].overshoot_nm = std::max(legs[leg].overshoot_nm, -legs[leg].entry_side * off_nm);
    if (Get("sim.seconds") - on_leg_since > kSettledAfterTurnSeconds) {
      legs[leg].worst_settled_nm = std::max(legs[leg].worst_settled_nm, std::abs(off_nm));
      legs[leg].worst_settled_bank = std::max(legs[leg].worst_settled_bank, std::abs(Get("sim.bank")));
    }
    largest_bank = std::max(largest_bank, std::abs(Get("sim.bank")));
    worst_altitude_ft = std::max(worst_altitude_ft, std::abs(Get("sim.altitude") - kCruiseFt));
  }

  EXPECT_EQ(leg, 2) << "both turns flown";
  RecordProperty("altitude_off_ft", Format("%.0f", worst_altitude_ft));
  EXPECT_LT(worst_altitude_ft, kLevelWithinFt);
  // The turns bank no further than real time does, and the wings stay level on the legs between them.
  RecordProperty("largest_bank", Format("%.1f", largest_bank));
  EXPECT_LT(largest_bank, kLargestBank);
  for (int index = 0; index <= leg; ++index) {
    RecordProperty(Format("leg_%d_overshoot_nm", index), Format("%.2f", legs[index].overshoot_nm));
    RecordProperty(Format("leg_%d_settled_off_nm", index), Format("%.2f", legs[index].worst_settled_nm));
    RecordProperty(Format("leg_%d_settled_bank", index), Format("%.1f", legs[index].worst_settled_bank));
    EXPECT_LT(legs[index].worst_settled_nm, SettledWithinNm(rate)) << "leg " << index;
    EXPECT_LT(legs[index].overshoot_nm, 1) << "leg " << index;
    EXPECT_LT(legs[index].worst_settled_bank, kLevelOnALegBank) << "leg " << index;
  }
}

// Down at 2000 ft/min on V/S towards 6000 ft: ALT captures at the edge of its band, which a frame at 16x crosses in
// 30 ft, and the aircraft comes level without sinking through.
class DescentAtRate : public CruiseAtRate {
 protected:
  struct Capture {
    double altitude_ft;
    double lowest_ft;
  };

  Capture DescendOnVerticalSpeed(double rate) {
    constexpr double kFromFt = 10000;
    constexpr double kWatchedSeconds = 5 * 60;
    constexpr double kAltitudeHoldMode = 1;
    const LatLon start = sim::Travel(kMcChord, sim::TrueBearing(kMcChord, kElmaa), 20);
    Cruise(start, kFromFt, sim::TrueBearing(start, kMcChord), kCruiseKt);
    Wait(10);
    Set("sim.mcp_altitude", kLevelFt);
    Wait(5);
    Press(VsKey);
    Set("sim.mcp_vertical_speed", kDescentFpm);
    Set("sim.rate", rate);
    Capture capture = {0, kFromFt};
    const double start_seconds = Get("sim.seconds");
    while (Get("sim.seconds") - start_seconds < kWatchedSeconds) {
      Frames(1);
      if (capture.altitude_ft == 0 && Get("ap_vert_mode") == kAltitudeHoldMode) {
        capture.altitude_ft = Get("sim.altitude");
      }
      capture.lowest_ft = std::min(capture.lowest_ft, Get("sim.altitude"));
    }
    return capture;
  }

  static constexpr double kLevelFt = 6000;
  static constexpr double kDescentFpm = -2000;
  static constexpr double kSinksThroughFt = 30;  // six times the 5 ft it sinks at 1x, 4 at 8x and 16x
};

TEST_P(DescentAtRate, CapturesTheSelectedAltitudeAsAtRealTime) {
  const double rate = std::get<1>(GetParam());
  const Capture real_time = DescendOnVerticalSpeed(1);
  ASSERT_GT(real_time.altitude_ft, 0);
  Restart();
  MakeReadyToFly();
  const Capture fast = DescendOnVerticalSpeed(rate);
  ASSERT_GT(fast.altitude_ft, 0) << "ALT at " << rate << "x";
  const double frame_ft = -kDescentFpm / 60 * rate / kTicksPerSecond;
  RecordProperty("captured_at_1x_ft", Format("%.0f", real_time.altitude_ft));
  RecordProperty("captured_ft", Format("%.0f", fast.altitude_ft));
  RecordProperty("lowest_ft", Format("%.0f", fast.lowest_ft));
  EXPECT_NEAR(fast.altitude_ft, real_time.altitude_ft, frame_ft);  // V/S watches for the band on every frame
  RecordProperty("lowest_at_1x_ft", Format("%.0f", real_time.lowest_ft));
  RecordProperty("level_ft", Format("%.0f", Get("sim.altitude")));
  EXPECT_GT(fast.lowest_ft, kLevelFt - kSinksThroughFt);
  EXPECT_NEAR(Get("sim.altitude"), kLevelFt, kSinksThroughFt);
}

INSTANTIATE_TEST_SUITE_P(, DescentAtRate,
                         testing::Combine(testing::Values(std::tuple{8, sim::EngineFamily::Arvon, kTicksPerSecond}),
                                          testing::Values(8.0, 16.0)),
                         [](const testing::TestParamInfo<Flight>& info) {
                           return Format("At%gx", std::get<1>(info.param));
                         });

std::string FlightName(const testing::TestParamInfo<Flight>& info) {
  const auto [aircraft, rate] = info.param;
  const auto [variant, engines, frames] = aircraft;
  return Format("%s%dAt%gx", engines == sim::EngineFamily::Arvon ? "Arvon" : "Morland", variant, rate);
}

INSTANTIATE_TEST_SUITE_P(, CruiseAtRate, testing::Combine(EveryAircraft(), testing::Values(1.0, 8.0, 16.0)),
                         FlightName);

// A turn of 4 degrees on HDG SEL at 10,000 ft, from the slowest speed that the aircraft holds clean to 320 kt: the
// wheel swings out by a fifth to a third of its travel and back as at real time, compared on the host's frames with
// real time given the new heading on the ticks on which the host's step sees it. Over a long frame the roll servo works
// its aileron out for the bank rolled on at its rate over the hold; carried on whole at these speeds, where the air
// damps the roll hard enough that the held aileron itself sets the rate within the frame, that lead took the wheel 3.1
// to 3.7 from real time's at 16x and 2.3 to 2.9 at 4x on 6 frames.
class HeadingSelectAtRate : public AutopilotFlight, public testing::WithParamInterface<double> {
 protected:
  struct Host {
    double rate;
    int frames_per_second;
  };

  // The wheel at the end of each frame, by the eighteenths of a simulated second from the host's selection on; real
  // time is given it `late` eighteenths after the host.
  std::map<long, double> WheelThroughTheTurn(Host host, int late) {
    constexpr double kSettleSeconds = 20, kTurnDeg = 4, kWatchedSeconds = 60;
    constexpr LatLon kOffshore = {47, -125};
    StartReadyToFly();
    Cruise(kOffshore, 10'000, 20, GetParam());
    const double start = Get("sim.seconds");
    const auto since = [&] { return Get("sim.seconds") - start; };
    while (since() < kSettleSeconds - 1e-6) Frames(1);
    simulator().SetFramesPerSecond(host.frames_per_second);
    Set("sim.rate", host.rate);
    const double selected_at = kSettleSeconds + 48.0 / kTicksPerSecond;  // where every host's frame ends
    while (since() < selected_at + late / double(kTicksPerSecond) - 1e-6) Frames(1);
    Set("sim.mcp_heading", Wrap360(Get("sim.mcp_heading") + kTurnDeg));
    std::map<long, double> wheel;
    while (since() < selected_at + kWatchedSeconds) {
      Frames(1);
      wheel[std::lround((since() - selected_at) * kTicksPerSecond)] = Get("ZX_Yoke_X");
    }
    return wheel;
  }
};

TEST_P(HeadingSelectAtRate, TheWheelSwingsThroughTheTurnAsAtRealTime) {
  constexpr double kWheelWithin = 2.5;  // of real time's, in percent of the wheel's travel
  for (const Host host : {Host{16, 18}, Host{4, 6}}) {
    const int frame_ticks = static_cast<int>(std::lround(host.rate * kTicksPerSecond / host.frames_per_second));
    const std::map<long, double> real_time = WheelThroughTheTurn({1, 18}, frame_ticks - 1);
    double off = 0, most = 100;
    for (const auto& [at, wheel] : WheelThroughTheTurn(host, 0)) {
      const auto seen = real_time.find(at);
      if (seen == real_time.end()) continue;
      off = std::max(off, std::abs(wheel - seen->second));
      most = std::max(most, wheel);
    }
    RecordProperty(Format("wheel_off_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", off));
    EXPECT_GT(most, 115) << host.rate << "x";  // the wheel was turned
    EXPECT_LE(off, kWheelWithin) << host.rate << "x on " << host.frames_per_second << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(, HeadingSelectAtRate, testing::Values(210.0, 250.0, 280.0, 320.0),
                         [](const auto& info) { return Format("At%gKt", info.param); });

// From the brake release on 16L with flaps 5 and TO/GA to 145 kt: the autothrottle sets the thrust in as many
// simulated seconds at every rate, so the aircraft takes as long, and as much runway, as at real time.
class TakeoffAtRate : public AutopilotFlight, public testing::WithParamInterface<double> {
 protected:
  struct Roll {
    double seconds = 0;
    double feet = 0;
  };

  Roll RollTo145Kt(double rate) {
    constexpr double kRotateKt = 145;
    Start();
    MakeReadyToFly();
    Run("event FLAPS_INCR\nevent FLAPS_INCR\nexpect sim.flap_angle == 5 within 30\nevent PARKING_BRAKES");
    Set("sim.rate", rate);
    const LatLon start = {Get("sim.latitude"), Get("sim.longitude")};
    const double start_seconds = Get("sim.seconds");
    Event(GoAroundKey);
    EXPECT_TRUE(WaitUntil([&] { return Get("sim.airspeed") >= kRotateKt; }, 120)) << "at " << rate << "x";
    const Roll roll = {Get("sim.seconds") - start_seconds,
                       sim::DistanceNm(start, {Get("sim.latitude"), Get("sim.longitude")}) * kFeetPerNm};
    simulator().Unload();
    return roll;
  }
};

TEST_P(TakeoffAtRate, RollsAsLongAndAsFarAsAtRealTime) {
  constexpr double kWithin = 0.05;
  const Roll real_time = RollTo145Kt(1);
  const Roll faster = RollTo145Kt(GetParam());
  RecordProperty("seconds_at_1x", Format("%.1f", real_time.seconds));
  RecordProperty("seconds", Format("%.1f", faster.seconds));
  RecordProperty("feet_at_1x", Format("%.0f", real_time.feet));
  RecordProperty("feet", Format("%.0f", faster.feet));
  EXPECT_NEAR(faster.seconds, real_time.seconds, kWithin * real_time.seconds);
  EXPECT_NEAR(faster.feet, real_time.feet, kWithin * real_time.feet);
}

INSTANTIATE_TEST_SUITE_P(, TakeoffAtRate, testing::Values(4.0, 8.0, 16.0),
                         [](const auto& info) { return Format("At%gx", info.param); });

}  // namespace
}  // namespace k40
