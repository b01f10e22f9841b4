// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, the reversers show deployed within
// a few simulated seconds of the levers, and the V2 mark leaves the PFD as soon after the flaps come up.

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

// The V2 mark stays on the PFD's tape until the takeoff is over, here with the flaps up, which is looked at every
// three simulated seconds: as many after the handle at 16x and on a busy host as at real time, and not every three
// real seconds, 48 of flight at 16x.
TEST_F(SystemsAtRate, TheV2MarkLeavesTheTapeAsManySecondsAfterTheFlapsAsAtRealTime) {
  constexpr double kLookedAtEveryS = 3;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    PrepareForTakeoff(host);
    std::optional<double> flaps_up_at, gone_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!flaps_up_at && Get("ZX_Flaps_Handle_Index") == 0 && !Get("sim.on_ground")) flaps_up_at = now;
      const auto texts = pilot().Texts("du1");
      const bool shown = std::ranges::any_of(texts, [](const sim::DrawnText& drawn) { return drawn.text == "V2"; });
      if (flaps_up_at && !gone_at && !shown) gone_at = now;
    };
    Run("include parts/takeoff-roll.flight\nwait 60");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(flaps_up_at && gone_at) << testing::PrintToString(host);
    const double after_s = *gone_at - *flaps_up_at;
    RecordProperty(Format("v2_gone_after_flaps_at_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", after_s));
    EXPECT_LE(after_s, kLookedAtEveryS + host.rate / host.frames_per_second) << testing::PrintToString(host);
  }
}

}  // namespace
}  // namespace k40
