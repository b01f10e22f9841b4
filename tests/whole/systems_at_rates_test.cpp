// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, and the reversers show deployed within
// a few simulated seconds of the levers.

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "fixture/flight_deck.h"
#include "support/text.h"

namespace k40 {
namespace {

struct Host {
  double rate;
  int frames_per_second;
};

void PrintTo(const Host& host, std::ostream* out) {
  *out << host.rate << "x on " << host.frames_per_second << " frames";
}

constexpr Host kRealTime{1, 18};
constexpr Color kGreen{0x00, 0xfa, 0x00};  // the EICAS's
constexpr Host kFaster[] = {{16, 18}, {4, 6}};

class SystemsAtRate : public FlightDeck {
 protected:
  // Ready for the takeoff on 16L, then at the rate and on the host.
  void PrepareForTakeoff(Host host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight");
    AtRate(host);
  }

  void AtRate(Host host) {
    simulator().SetFramesPerSecond(host.frames_per_second);
    Set("sim.rate", host.rate);
  }

  // The levers by hand with the autothrottle off and the autobrake on RTO, closed at 100 kt; the hottest reading
  // once the aircraft has stopped.
  double BrakeAfterRejectedTakeoff(Host host) {
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2\n"
        "event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.airspeed > 100 within 60\n"
        "event AXIS_THROTTLE_SET -16383\nexpect sim.ground_speed < 1 within 90");
    return Get("ZX_Brake_Temp1");
  }
};

// A rejected takeoff with the pilot's inputs at the same simulated moments at every rate: the brake released and the
// levers set together, and closed 336 ticks later (18.7 s, a whole number of frames on each host) at about 100 kt.
// Each input reaches the engines in the frame after it, so the aircraft flies no frame more on the old levers: on the
// roll it gains some 5.6 kt a second at 100 kt (96 to 101.5 kt over the last second at real time), so a 16x frame
// flown on the old levers would be 5 kt, where one real-time tick is 0.3. The speed is read once a frame, which at 16x
// can miss the top, so the peak is held to 1x's from above.
struct Rejection {
  double closed_at_kt = 0;
  double peak_kt = 0;
  std::array<double, 8> brakes{};
};

TEST_F(SystemsAtRate, ARejectedTakeoffReachesTheSpeedsAndBrakeTemperaturesOfRealTime) {
  constexpr int kClosedAfterTicks = 336;
  constexpr double kOneTickKt = 5.6 / 18;
  const auto reject = [&](Host host) {
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2");
    simulator().events.PilotControl("PARKING_BRAKES", 0);
    simulator().events.PilotControl("THROTTLE_SET", 15000);
    Frames(kClosedAfterTicks / (simulator().ticks_per_frame() * static_cast<int>(host.rate)));
    Rejection seen{.closed_at_kt = Get("sim.airspeed"), .peak_kt = Get("sim.airspeed")};
    simulator().events.PilotControl("AXIS_THROTTLE_SET", -16383);
    pilot().after_tick = [&] { seen.peak_kt = std::max(seen.peak_kt, Get("sim.airspeed")); };
    Run("expect sim.ground_speed < 1 within 90");
    pilot().after_tick = nullptr;
    for (int wheel = 0; wheel < 8; ++wheel) seen.brakes[wheel] = Get(Format("ZX_Brake_Temp%d", wheel + 1));
    RecordProperty(
        Format("at_%gx_%d_fps", host.rate, host.frames_per_second),
        Format("closed at %.2f kt, peak %.2f kt, brake 1 %.4f", seen.closed_at_kt, seen.peak_kt, seen.brakes[0]));
    return seen;
  };
  const Rejection real_time = reject(kRealTime);
  ASSERT_NEAR(real_time.closed_at_kt, 100, 5);
  for (const Host host : kFaster) {
    const Rejection seen = reject(host);
    EXPECT_NEAR(seen.closed_at_kt, real_time.closed_at_kt, kOneTickKt) << testing::PrintToString(host);
    EXPECT_LE(seen.peak_kt, real_time.peak_kt + kOneTickKt) << testing::PrintToString(host);
    for (int wheel = 0; wheel < 8; ++wheel) {
      EXPECT_NEAR(seen.brakes[wheel], real_time.brakes[wheel], 0.03 * real_time.brakes[wheel])
          << testing::PrintToString(host) << ", brake " << wheel + 1;
    }
  }
}

TEST_F(SystemsAtRate, ARejectedTakeoffHeatsTheBrakesAsAtRealTime) {
  const double real_time = BrakeAfterRejectedTakeoff(kRealTime);
  // 100 kt to a stop on RTO: the wheels' reading rises from 0.15 at 15 C to about 1.
  EXPECT_GT(real_time, 0.8);
  for (const Host host : kFaster) {
    const double heated = BrakeAfterRejectedTakeoff(host);
    RecordProperty(Format("brake_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", heated));
    EXPECT_NEAR(heated, real_time, 0.1 * real_time) << testing::PrintToString(host);
  }
}

TEST_F(SystemsAtRate, TheTrimScaleLeavesTheEicasInTheClimbAt16x) {
  PrepareForTakeoff({16, 18});
  Run("include parts/takeoff-roll.flight\nexpect sim.altitude > 5000 within 300");
  bool shown_above_5000 = false;
  pilot().after_tick = [&] {
    for (const sim::DrawnText& drawn : pilot().Texts("du2")) shown_above_5000 |= drawn.text == "NU";
  };
  Run("expect sim.altitude > 12000 within 400");
  pilot().after_tick = nullptr;
  EXPECT_FALSE(shown_above_5000);
}

TEST_F(SystemsAtRate, TheReversersShowDeployedWithinFiveSecondsAt16x) {
  Start();
  Set("sim.frozen", 0);
  AtRate({16, 18});
  Run("wait 3");
  const double moved_at = Get("sim.seconds");
  std::optional<double> amber_at, green_at;
  pilot().after_tick = [&] {
    const auto reverse = FindText("du2", "REV");
    if (!reverse) return;
    std::optional<double>& seen = reverse->color == kGreen ? green_at : amber_at;
    if (!seen) seen = Get("sim.seconds") - moved_at;
  };
  Run("event THROTTLE_DECR\nevent THROTTLE_DECR\nevent THROTTLE_DECR\nwait 20");
  pilot().after_tick = nullptr;
  ASSERT_TRUE(green_at);
  RecordProperty("green_after_s", Format("%.1f", *green_at));
  EXPECT_TRUE(amber_at && *amber_at < *green_at);
  EXPECT_LE(*green_at, 5);
}

}  // namespace
}  // namespace k40
