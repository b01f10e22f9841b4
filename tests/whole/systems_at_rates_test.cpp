// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, the reversers show deployed within
// a few simulated seconds of the levers, and the takeoff's HOLD at 80 kt and the climb's thrust limit come as at real
// time.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// What the crew sees of the autothrottle and the thrust limit in a takeoff, in simulated seconds.
struct TakeoffThrustSeen {
  std::optional<double> past_80_kt_at;
  std::optional<double> hold_at;             // at_mode first HOLD
  std::optional<double> climb_at;            // zx_thrust_limit first CLB
  std::optional<double> clb_shown_at;        // the EICAS's "CLB"
  std::optional<double> takeoff_reference;   // the EICAS's N1 reference at 80 kt
  std::optional<double> climb_reference_at;  // the reference 5 % or more below the takeoff's, after the limit changed
};

// The EICAS's N1 reference of the left engine, as drawn above its dial.
std::optional<double> DrawnReference(const std::vector<sim::DrawnText>& texts) {
  for (const sim::DrawnText& drawn : texts) {
    if (drawn.color != kGreen || drawn.at.y != 13 || drawn.at.x > 360) continue;
    char* end = nullptr;
    const double value = std::strtod(drawn.text.c_str(), &end);
    if (end != drawn.text.c_str() && *end == '\0') return value;
  }
  return std::nullopt;
}

TEST_F(SystemsAtRate, TheTakeoffsHoldAndClimbLimitComeAsAtRealTime) {
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    PrepareForTakeoff(host);
    const double start = Get("sim.seconds");
    TakeoffThrustSeen seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start;
      const std::vector<sim::DrawnText> eicas = pilot().Texts("du2");
      const std::optional<double> reference = DrawnReference(eicas);
      if (!seen.past_80_kt_at && Get("sim.airspeed") > 80) {
        seen.past_80_kt_at = now;
        seen.takeoff_reference = reference;
      }
      if (!seen.hold_at && Get("at_mode") == 8) seen.hold_at = now;
      if (!seen.climb_at && Get("zx_thrust_limit") == 3 && Get("sim.on_ground") == 0) seen.climb_at = now;
      if (!seen.climb_at) return;
      const bool clb = std::ranges::any_of(eicas, [](const sim::DrawnText& drawn) { return drawn.text == "CLB"; });
      if (!seen.clb_shown_at && clb) seen.clb_shown_at = now;
      if (!seen.climb_reference_at && reference && seen.takeoff_reference &&
          *reference <= *seen.takeoff_reference * 0.95)
        seen.climb_reference_at = now;
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;

    SCOPED_TRACE(testing::PrintToString(host));
    ASSERT_TRUE(seen.past_80_kt_at && seen.hold_at && seen.climb_at && seen.clb_shown_at && seen.climb_reference_at);
    const std::string at = Format("_at_%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("hold_after_80_kt_s" + at, Format("%.2f", *seen.hold_at - *seen.past_80_kt_at));
    RecordProperty("climb_reference_after_s" + at, Format("%.1f", *seen.climb_reference_at - *seen.climb_at));
    // The autothrottle goes to HOLD in the frame that passes 80 kt, or at its next step at real time.
    EXPECT_LE(*seen.hold_at - *seen.past_80_kt_at, 1.0 / 18 + 1e-6);
    // The EICAS takes the limit and its reference within a simulated second, and a frame of the host: 16/18 of a
    // second at 16x. The climb's N1 at 1,500 ft is some 8 % below the takeoff's.
    constexpr double kShownWithin = 2;
    EXPECT_LE(*seen.clb_shown_at - *seen.climb_at, kShownWithin);
    EXPECT_LE(*seen.climb_reference_at - *seen.climb_at, kShownWithin);
  }
}

}  // namespace
}  // namespace k40
