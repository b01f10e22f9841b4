// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the cabin pressurises through a frame of 16 seconds, the stabiliser trim scale leaves the EICAS
// after lift-off, and the reversers show deployed within a few simulated seconds of the levers.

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

// The frame in which the crew sets 16x on a host of one frame a second covers 16 simulated seconds, after which time is
// brought back; the cabin lives through all of them. At FL350 with the packs on, the differential pressure rises by
// 0.1 psi a simulated second from the reposition: 6.2 psi 62 s after it, at 1x and through the long frame alike.
TEST_F(SystemsAtRate, TheCabinPressurisesThroughTheFrameInWhichTheRateIsRaised) {
  for (const Host host : {kRealTime, Host{16, 1}}) {
    if (IsStarted()) simulator().Unload();
    Start();
    Run("set sim.altitude 35000\nset sim.airspeed 280\nset sim.vertical_speed 0\nset sim.gear 0\nwait 2");
    AtRate(host);
    Run("wait 60");
    EXPECT_NEAR(Get("zx_cabin_dp"), 6.2, 0.05) << testing::PrintToString(host);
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
