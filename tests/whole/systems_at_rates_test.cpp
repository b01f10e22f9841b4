// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the stabiliser trim scale leaves the EICAS after lift-off, the reversers show deployed within
// a few simulated seconds of the levers, the displays and lamps come up with the power, the master caution goes out
// with the engines' start, the takeoff's flag follows the roll, and the receivers retune as the aircraft climbs away.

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

constexpr Color kAmber{0xe9, 0xb7, 0x3e};  // the EICAS's cautions
constexpr Host kEveryHost[] = {kRealTime, {16, 18}, {4, 6}};

// A frame's length in flight time.
double FrameSeconds(Host host) { return host.rate / host.frames_per_second; }

class SystemsAtRate : public FlightDeck {
 protected:
  bool Draws(std::string_view gauge, std::string_view text, std::optional<Color> color = std::nullopt) {
    for (const sim::DrawnText& drawn : pilot().Texts(gauge)) {
      if (drawn.text == text && (!color || drawn.color == *color)) return true;
    }
    return false;
  }

  // Cold and dark, at the rate and on the host.
  void StartColdAt(Host host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    AtRate(host);
  }

  // The battery, then the APU to its power.
  void PowerUp(Host host) {
    StartColdAt(host);
    Run("include parts/power-up.flight");
  }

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

// The MFD keys light with the battery's power, and the captain's inboard unit comes up on the map when the APU's
// generator takes the buses, as at real time, not with the formats of the battery's power for a frame or two.
TEST_F(SystemsAtRate, TheLampsAndDisplaysComeUpWithThePower) {
  for (const Host host : kEveryHost) {
    std::optional<double> battery_at, lamp_at;
    int powered_frames = 0, frames_with_flight_instruments = 0, frames_without_map = 0;
    StartColdAt(host);
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!battery_at && Get("power_level") > 0) battery_at = now;
      if (!lamp_at && Get("ZX_MCP_L_MFD_L_GREEN") == 1 && Get("ZX_MCP_R_MFD_L_GREEN") == 1) lamp_at = now;
      if (Get("power_level") < 455) return;
      ++powered_frames;
      frames_with_flight_instruments += Draws("du2", "ADF L");
      frames_without_map += !Draws("du2", "RANGE");
    };
    Run("include parts/power-up.flight");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(battery_at && lamp_at) << at;
    // The keys are looked at four times a real second, and their lamps at that pace in flight time.
    EXPECT_LE(*lamp_at - *battery_at, 6.0 / 18 + FrameSeconds(host) + 1e-6) << at;
    EXPECT_GT(powered_frames, 0) << at;
    EXPECT_EQ(frames_with_flight_instruments, 0) << at;
    EXPECT_EQ(frames_without_map, 0) << at;
  }
}

// The master caution, lit by the cautions of the engines' start, goes out with the last of them as at real time, not
// up to a real second of the pass later.
TEST_F(SystemsAtRate, TheMasterCautionGoesOutWithTheEnginesStart) {
  for (const Host host : kEveryHost) {
    PowerUp(kRealTime);
    AtRate(host);
    std::optional<double> caution_shown_until, lamp_lit_until;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (Draws("du2", "ENG SHUTDOWN R", kAmber)) caution_shown_until = now;
      if (Get("ZX_MCP_Annun_CAUT") == 1 && Get("ZX_MCP_AnnunR_CAUT") == 1) lamp_lit_until = now;
    };
    Run("include parts/engine-start.flight");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(caution_shown_until && lamp_lit_until) << at;
    EXPECT_EQ(Get("ZX_MCP_Annun_CAUT"), 0) << at;
    // The lamp follows the alerts at the cockpit pass, once a simulated second, and its frame.
    EXPECT_LE(*lamp_lit_until - *caution_shown_until, 1 + FrameSeconds(host) + 1e-6) << at;
  }
}

// FMC PREFLIGHT COMPLETE in the cockpit: complete before the roll, the roll from 100 kt, and complete again once
// stopped with the data still entered, each in the frame in which it happens.
TEST_F(SystemsAtRate, TheTakeoffDataFlagFollowsTheRollAndTheStop) {
  for (const Host host : kFaster) {
    PrepareForTakeoff(host);
    ASSERT_EQ(Get("zx_cdu_preflt_compl"), 1);
    std::optional<double> fast_at, rolling_at, slow_at, complete_at;
    bool read_incomplete = false;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const double flag = Get("zx_cdu_preflt_compl");
      if (!fast_at && Get("sim.ground_speed") > 100) fast_at = now;
      if (!rolling_at && flag == 2) rolling_at = now;
      if (rolling_at && !slow_at && Get("sim.ground_speed") < 40) slow_at = now;
      if (slow_at && !complete_at && flag == 1) complete_at = now;
      read_incomplete |= flag == 0;
    };
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2\n"
        "event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.airspeed > 105 within 60\n"
        "event AXIS_THROTTLE_SET -16383\nexpect sim.ground_speed < 1 within 90");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(fast_at && rolling_at && slow_at && complete_at) << at;
    EXPECT_LE(*rolling_at - *fast_at, FrameSeconds(host) + 1e-6) << at;
    EXPECT_LE(*complete_at - *slow_at, FrameSeconds(host) + 1e-6) << at;
    EXPECT_FALSE(read_incomplete) << at;
  }
}

// SEA's VOR, tuned on the ground, gives way to the next station some way into the climb: at the rate within a few
// seconds of flight of where real time retunes, not up to a real second of the flight pass later.
TEST_F(SystemsAtRate, TheReceiversRetuneInTheClimbAsAtRealTime) {
  const auto sea_given_up_at = [this](Host host) -> std::optional<double> {
    PrepareForTakeoff(host);
    const double released_at = Get("sim.seconds");
    std::optional<double> shown_at, gone_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - released_at;
      const bool shown = Draws("du2", "SEA", kGreen);
      if (shown && !gone_at) shown_at = now;
      if (!shown && shown_at && !gone_at && Get("sim.on_ground") == 0) gone_at = now;
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    return gone_at;
  };
  const std::optional<double> real_time = sea_given_up_at(kRealTime);
  ASSERT_TRUE(real_time);
  for (const Host host : kFaster) {
    const std::optional<double> at_rate = sea_given_up_at(host);
    ASSERT_TRUE(at_rate) << testing::PrintToString(host);
    RecordProperty(Format("sea_given_up_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.1f", *at_rate));
    // The takeoff itself runs some seconds behind at the rate: the pilot's keys take their frames.
    EXPECT_NEAR(*at_rate, *real_time, 4) << testing::PrintToString(host);
  }
}

}  // namespace
}  // namespace k40
