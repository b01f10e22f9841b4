// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, the reversers show deployed within
// a few simulated seconds of the levers, and the automatic landing shows its modes and works the yoke as it flies.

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

  // What the crew sees of an automatic landing on 28L at Portland, flown at the rate from the glide slope's capture.
  struct Autoland {
    double flare_shown_ft = -1;       // as the PFD first shows FLARE active
    double radio_green_left_ft = -1;  // as the PFD's minimums stop showing RADIO in green below 500 ft
    double idle_after_touchdown_s = -1;
    double rollout_yoke = 0;               // ZX_Yoke_Y, the mean on the rollout: below 100 pushed
    double modes_after_letting_go_s = -1;  // from the autopilot letting go at 60 kt to the PFD's modes blank
    double to_after_letting_go_s = -1;     // to the EICAS's thrust limit TO
  };

  Autoland FlyTheAutoland(Host host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\ninclude parts/seattle-portland-climb.flight\n"
        "include parts/seattle-portland-arrival.flight");
    AtRate(host);
    Autoland seen;
    std::optional<double> touchdown_at, let_go_at;
    double yoke_sum = 0;
    int yoke_frames = 0;
    const auto green = [&](const char* gauge, const char* text) {
      for (const sim::DrawnText& drawn : pilot().Texts(gauge))
        if (drawn.text == text && drawn.color == kGreen) return true;
      return false;
    };
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const double height = Get("sim.radio_altitude");
      const bool rolling_out = Get("sim.on_ground") == 1 && Get("ZX_ap_master_l") == 1;
      if (seen.flare_shown_ft < 0 && green("du1", "FLARE")) seen.flare_shown_ft = height;
      if (seen.radio_green_left_ft < 0 && height < 500 && !green("du1", "RADIO")) seen.radio_green_left_ft = height;
      if (!touchdown_at && Get("sim.on_ground") == 1) touchdown_at = now;
      if (touchdown_at && seen.idle_after_touchdown_s < 0 && !FindText("du1", "IDLE")) {
        seen.idle_after_touchdown_s = now - *touchdown_at;
      }
      if (rolling_out) {
        yoke_sum += Get("ZX_Yoke_Y");
        ++yoke_frames;
      }
      if (touchdown_at && !let_go_at && Get("ZX_ap_master_l") == 0) let_go_at = now;
      if (!let_go_at) return;
      if (seen.modes_after_letting_go_s < 0 && !FindText("du1", "ROLLOUT") && !FindText("du1", "FLARE")) {
        seen.modes_after_letting_go_s = now - *let_go_at;
      }
      if (seen.to_after_letting_go_s < 0 && green("du2", "TO")) seen.to_after_letting_go_s = now - *let_go_at;
    };
    Run("include parts/autoland.flight\nwait 20");
    pilot().after_tick = nullptr;
    seen.rollout_yoke = yoke_frames > 0 ? yoke_sum / yoke_frames : 100;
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

// The modes, the minimums and the thrust limit are the second module's and the flight's, which the displays take: at
// 16x, taken once a real second, the PFD showed G/S through the first 8 s of the flare, RADIO in green 10 s below the
// minimums, IDLE on the rollout and FLARE and ROLLOUT 12 s after the autopilot let go, and the EICAS GA where real time
// shows TO; the yoke stood at neutral through the rollout, where real time pushes it to 60 to 80.
TEST_F(SystemsAtRate, TheAutolandShowsItsModesAndPushesTheYokeAsAtRealTime) {
  const Autoland real_time = FlyTheAutoland(kRealTime);
  // At real time the flare shows in the air, the minimums at 200 ft turn amber 10 ft above them or within the
  // second's descent after, the rollout is flown pushed, and the autothrottle ends as the wheels touch.
  ASSERT_GT(real_time.flare_shown_ft, 40);
  EXPECT_NEAR(real_time.radio_green_left_ft, 203, 10);
  EXPECT_LT(real_time.idle_after_touchdown_s, 1);
  EXPECT_LT(real_time.rollout_yoke, 90);
  RecordProperty("flare_shown_at_1x_ft", Format("%.0f", real_time.flare_shown_ft));
  RecordProperty("radio_green_left_at_1x_ft", Format("%.0f", real_time.radio_green_left_ft));
  RecordProperty("rollout_yoke_at_1x", Format("%.1f", real_time.rollout_yoke));
  RecordProperty("modes_blank_at_1x_s", Format("%.1f", real_time.modes_after_letting_go_s));
  RecordProperty("thrust_limit_to_at_1x_s", Format("%.1f", real_time.to_after_letting_go_s));
  ASSERT_GE(real_time.modes_after_letting_go_s, 0);
  ASSERT_GE(real_time.to_after_letting_go_s, 0);
  for (const Host host : kFaster) {
    const Autoland fast = FlyTheAutoland(host);
    const std::string name = testing::PrintToString(host);
    // A frame's descent, 12 ft at 16x, and a second's, which the displays may take to show what the modes do.
    constexpr double kFrameAndASecondFt = 25;
    const double frame_s = host.rate / host.frames_per_second;
    const std::string at = Format("at_%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("flare_shown_" + at + "_ft", Format("%.0f", fast.flare_shown_ft));
    RecordProperty("radio_green_left_" + at + "_ft", Format("%.0f", fast.radio_green_left_ft));
    RecordProperty("rollout_yoke_" + at, Format("%.1f", fast.rollout_yoke));
    RecordProperty("modes_blank_" + at + "_s", Format("%.1f", fast.modes_after_letting_go_s));
    RecordProperty("thrust_limit_to_" + at + "_s", Format("%.1f", fast.to_after_letting_go_s));
    EXPECT_NEAR(fast.flare_shown_ft, real_time.flare_shown_ft, kFrameAndASecondFt) << name;
    EXPECT_NEAR(fast.radio_green_left_ft, real_time.radio_green_left_ft, kFrameAndASecondFt) << name;
    EXPECT_LE(fast.idle_after_touchdown_s, frame_s + 1) << name;
    EXPECT_NEAR(fast.rollout_yoke, real_time.rollout_yoke, 5) << name;
    EXPECT_NEAR(fast.modes_after_letting_go_s, real_time.modes_after_letting_go_s, frame_s + 1) << name;
    EXPECT_NEAR(fast.to_after_letting_go_s, real_time.to_after_letting_go_s, frame_s + 1) << name;
  }
}

}  // namespace
}  // namespace k40
