// Hosts on busy machines: one whose frame rate changes on every frame, and one that draws three frames a second, fly
// as a host that keeps up does, at the fastest rate that their frames allow.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixture/flight_deck.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr double kLevelFt = 10000;
constexpr double kSpeedKt = 250;
constexpr double kWatchedSeconds = 600;  // simulated
constexpr int kAltHoldMode = 1;
constexpr int kHeadingHoldMode = 2;

// Frame rates that a host draws in turn, one frame each, and the rate that 4x comes back to on it: the fastest at which
// none of its frames is longer than a simulated second.
struct Churn {
  const char* name;
  std::vector<int> frame_rates;
  double flown_rate;
};
const Churn kChurns[] = {
    {"WithinFourTimes", {18, 9, 6}, 4},   // frames of 1 to 3 ticks: none longer than a second at 4x
    {"Cycling", {18, 1, 9, 2, 6, 3}, 1},  // its stall of a real second is two simulated ones at 2x
    {"Stalling", {18, 1}, 1},             // every other frame a stall of a real second
};

struct Held {
  double heading_off = 0;   // degrees from the heading held at the start, largest either way
  double altitude_off = 0;  // feet from the level
  double largest_bank = 0;
  double last_minute_bank = 0;  // the largest in the last simulated minute
  bool modes_kept = true;       // ALT HOLD, HDG HOLD and the autothrottle on throughout
  double slowest_rate = 0;      // of time, over the watched time
  double fastest_rate = 0;      // after the first two real seconds, in which it may come back
};

class FrameRateChurn : public FlightDeck, public testing::WithParamInterface<Churn> {
 protected:
  // Level at 10,000 ft on ALT HOLD and HDG HOLD with the autothrottle holding 250 kt, then at 4x.
  void LevelOnHolds() {
    Start();
    Set("sim.frozen", 0);
    Run("set sim.altitude 10000\nset sim.airspeed 250\nevent GEAR_UP\nevent PARKING_BRAKES\n"
        "set sim.mcp_altitude 10000\nset sim.mcp_speed 250\nwait 2\n"
        "event FlipDirector\nevent AtArmKey\nevent ApOnKey\nevent AltitudeHoldKey\nevent HeadingHoldKey\n"
        "event AtKey\nwait 20\nevent TimeFaster\nevent TimeFaster\nexpect sim.rate == 4\nwait 10");
    ASSERT_EQ(Get("ap_vert_mode"), kAltHoldMode);
    ASSERT_EQ(Get("ap_lat_mode"), kHeadingHoldMode);
  }

  // Runs the watched time, frame by frame, the host's frame rate changing before each.
  Held WatchTheChurn() {
    constexpr double kLastMinuteFrom = kWatchedSeconds - 60;
    const std::vector<int>& frame_rates = GetParam().frame_rates;
    Held held;
    const double heading = Get("sim.heading");
    const double start = Get("sim.seconds");
    held.slowest_rate = Get("sim.rate");
    int ticks = 0;
    for (int frame = 0; Get("sim.seconds") - start < kWatchedSeconds; ++frame) {
      const int frames_a_second = frame_rates[frame % frame_rates.size()];
      simulator().SetFramesPerSecond(frames_a_second);
      Frames(1);
      ticks += kTicksPerSecond / frames_a_second;
      held.slowest_rate = std::min(held.slowest_rate, Get("sim.rate"));
      if (ticks > 2 * kTicksPerSecond) held.fastest_rate = std::max(held.fastest_rate, Get("sim.rate"));
      held.heading_off = std::max(held.heading_off, std::abs(Wrap180(Get("sim.heading") - heading)));
      held.altitude_off = std::max(held.altitude_off, std::abs(Get("sim.altitude") - kLevelFt));
      held.largest_bank = std::max(held.largest_bank, std::abs(Get("sim.bank")));
      if (Get("sim.seconds") - start > kLastMinuteFrom)
        held.last_minute_bank = std::max(held.last_minute_bank, std::abs(Get("sim.bank")));
      held.modes_kept = held.modes_kept && Get("ap_vert_mode") == kAltHoldMode &&
                        Get("ap_lat_mode") == kHeadingHoldMode && Get("at_mode") != 0;
    }
    simulator().SetFramesPerSecond(18);
    return held;
  }

  static void Record(const char* name, const Held& held) {
    RecordProperty(Format("%s_heading_off_deg", name), Format("%.2f", held.heading_off));
    RecordProperty(Format("%s_altitude_off_ft", name), Format("%.1f", held.altitude_off));
    RecordProperty(Format("%s_largest_bank_deg", name), Format("%.2f", held.largest_bank));
  }
};

// Level at 10,000 ft on ALT HOLD and HDG HOLD at 4x, the host drawing 18, 9 and 6 frames a second in turn, or 18, 1,
// 9, 2, 6 and 3, or 18 and 1: time comes back within two real seconds to the rate that the churn allows, and stays
// there.
TEST_P(FrameRateChurn, HoldsHeadingAndAltitudeAsAtASteadyRate) {
  LevelOnHolds();
  const Held churn = WatchTheChurn();
  Record("churn", churn);
  EXPECT_EQ(churn.slowest_rate, GetParam().flown_rate);
  EXPECT_EQ(churn.fastest_rate, GetParam().flown_rate);
  EXPECT_LT(churn.heading_off, 2);
  EXPECT_LT(churn.altitude_off, 100);
  EXPECT_TRUE(churn.modes_kept);
  EXPECT_NEAR(Get("sim.airspeed"), kSpeedKt, 10);
}

// Rolled to 10 degrees at the start of the churn, as by a gust: the autopilot levels the wings and keeps the altitude,
// as at a steady rate.
TEST_P(FrameRateChurn, RecoversFromAnUpsetAsAtASteadyRate) {
  LevelOnHolds();
  Set("sim.bank", 10);
  const Held churn = WatchTheChurn();
  Record("upset", churn);
  EXPECT_EQ(churn.slowest_rate, GetParam().flown_rate);
  EXPECT_EQ(churn.fastest_rate, GetParam().flown_rate);
  EXPECT_LT(churn.altitude_off, 100);
  EXPECT_LT(churn.last_minute_bank, 1);
  EXPECT_TRUE(churn.modes_kept);
}

INSTANTIATE_TEST_SUITE_P(, FrameRateChurn, testing::ValuesIn(kChurns),
                         [](const auto& info) { return std::string(info.param.name); });

// Hands off in a bank of 15 degrees below 20,000 ft, the bank hold rolls the wings back towards
// level up to four times real time, on any host, and is off at faster rates.
struct BankHold {
  int frames_per_second;
  double rate;
  bool holds;
};

class HandsOffBank : public FlightDeck, public testing::WithParamInterface<BankHold> {};

TEST_P(HandsOffBank, RollsBackTowardsLevelUpToFourTimesRealTime) {
  constexpr double kBank = 15;
  constexpr double kWatchedSeconds = 30;  // simulated
  const BankHold host = GetParam();
  options.frames_per_second = host.frames_per_second;
  Start();
  Set("sim.frozen", 0);
  Run("set sim.altitude 10000\nset sim.airspeed 250\nevent GEAR_UP\nevent PARKING_BRAKES\nwait 5");
  Set("sim.rate", host.rate);
  Set("sim.bank", kBank);
  Wait(kWatchedSeconds);
  const double bank = Get("sim.bank");
  RecordProperty("bank_after_30_s", Format("%.2f", bank));
  if (host.holds) {
    EXPECT_LT(bank, kBank - 2);
    EXPECT_GT(bank, 0);
  } else {
    EXPECT_GT(bank, kBank);
  }
}

INSTANTIATE_TEST_SUITE_P(, HandsOffBank,
                         testing::Values(BankHold{18, 1, true}, BankHold{3, 1, true}, BankHold{6, 4, true},
                                         BankHold{18, 8, false}),
                         [](const auto& info) {
                           return Format("On%dFramesAt%gx", info.param.frames_per_second, info.param.rate);
                         });

}  // namespace
}  // namespace k40
