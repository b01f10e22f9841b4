// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, the reversers show deployed within
// a few simulated seconds of the levers, and the climb-out's modes and speed marks come as soon after the aircraft's
// own moments as at real time.

#include <algorithm>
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
constexpr int kVnavSpd = 5;  // ap_vert_mode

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

  bool Draws(std::string_view gauge, std::string_view text) {
    return std::ranges::any_of(pilot().Texts(gauge), [&](const sim::DrawnText& drawn) { return drawn.text == text; });
  }

  // Simulated seconds of the takeoff from 16L by hand, the autopilot on above 400 ft and the flaps up.
  struct ClimbOut {
    std::optional<double> vnav_captured;  // by the autopilot
    std::optional<double> vnav_shown;     // on the captain's PFD, with the speed that the flight management sets
    std::optional<double> flaps_up;       // the handle
    std::optional<double> v2_gone;        // from the captain's speed tape
  };

  ClimbOut FlyTheClimbOut(Host host) {
    PrepareForTakeoff(host);
    ClimbOut seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const auto note = [now](std::optional<double>& at, bool holds) {
        if (holds && !at) at = now;
      };
      note(seen.vnav_captured, Get("ap_vert_mode") == kVnavSpd);
      note(seen.vnav_shown, seen.vnav_captured && Draws("du1", "VNAV SPD") && Get("vnav_spd") > 0);
      note(seen.flaps_up, seen.vnav_captured && Get("sim.flap_detent") == 0);
      note(seen.v2_gone, seen.flaps_up && !Draws("du1", "V2"));
    };
    Run("include parts/takeoff-roll.flight\nwait 10");
    pilot().after_tick = nullptr;
    return seen;
  }
};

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

// The flaps follow the crew's lever three times a real second at real time, and within a frame or two when time runs
// faster: a third of a 16x cycle is over five seconds of flight. The lever is moved at each frame of the cycle's third.
TEST_F(SystemsAtRate, TheFlapHandleMovesWithTheLeverAsAtRealTime) {
  constexpr double kLeverReadWithinS = 1.0 / 3;
  constexpr int kFramesOfACycleThird = 6;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    SCOPED_TRACE(testing::PrintToString(host));
    if (IsStarted()) simulator().Unload();
    Start();
    Set("sim.frozen", 0);
    AtRate(host);
    Run("wait 3");
    double slowest = 0;
    for (int offset = 0; offset < kFramesOfACycleThird; ++offset) {
      Frames(offset);
      const double detent = Get("sim.flap_detent");
      const double moved_from = Get("sim.seconds");
      std::optional<double> moved_after;
      pilot().after_tick = [&] {
        if (!moved_after && Get("sim.flap_detent") != detent) moved_after = Get("sim.seconds") - moved_from;
      };
      Run(offset % 2 == 0 ? "event FLAPS_INCR\nwait 10" : "event FLAPS_DECR\nwait 10");
      pilot().after_tick = nullptr;
      ASSERT_TRUE(moved_after) << offset;
      slowest = std::max(slowest, *moved_after);
    }
    RecordProperty(Format("flaps_after_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", slowest));
    EXPECT_LE(slowest, kLeverReadWithinS + 2 * host.rate / host.frames_per_second);
  }
}

// The flight management takes the autopilot's modes at least once a simulated second, and sends the speed that VNAV
// SPD then flies with the next; it judges the takeoff over at least every three seconds. At real time those passes
// come once a second and once every three.
TEST_F(SystemsAtRate, TheClimbOutShowsVnavSpdAndDropsV2AsAtRealTime) {
  constexpr double kModesWithinS = 2;
  constexpr double kTakeoffOverWithinS = 3;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const ClimbOut seen = FlyTheClimbOut(host);
    ASSERT_TRUE(seen.vnav_captured && seen.vnav_shown && seen.flaps_up && seen.v2_gone);
    const double frame = host.rate / host.frames_per_second;
    RecordProperty(Format("vnav_shown_after_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", *seen.vnav_shown - *seen.vnav_captured));
    RecordProperty(Format("v2_gone_after_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", *seen.v2_gone - *seen.flaps_up));
    EXPECT_LE(*seen.vnav_shown - *seen.vnav_captured, kModesWithinS + frame);
    EXPECT_LE(*seen.v2_gone - *seen.flaps_up, kTakeoffOverWithinS + frame);
  }
}

}  // namespace
}  // namespace k40
