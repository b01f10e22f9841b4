// Seattle to Portland at four times real time, flown on a host so busy that it draws few frames a second. A frame of up
// to a simulated second is flown as it comes; when the frames stay longer, time comes back to the fastest rate at which
// a frame is a simulated second at most, at once and however often the pilot raises it, and the flight lands on 28L
// with all the checks of the 4x scenario.

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "fixture/flight_deck.h"
#include "fixture/on_runway.h"
#include "host/world/earth.h"
#include "platform/key_events.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

struct Host {
  double rate;        // set after the preparation
  int frames;         // a real second
  double flown_rate;  // the fastest at which a frame of 18 / frames ticks is a simulated second at most
};

class LongFrames : public FlightDeck, public testing::WithParamInterface<Host> {};

TEST_P(LongFrames, FliesTheFlightAtTheFastestRateAFrameAllows) {
  const Host host = GetParam();
  StartCold();
  Set("sim.frozen", 0);
  double slowest = host.rate;
  double fastest_in_flight = 0;
  try {
    Run("include parts/seattle-portland-preparation.flight");
    Run(Format("frames-per-second %d", host.frames));
    for (double rate = 1; rate < host.rate; rate *= 2) Run("event TimeFaster");
    pilot().after_tick = [&] {
      slowest = std::min(slowest, Get("sim.rate"));
      if (!Get("sim.on_ground")) fastest_in_flight = std::max(fastest_in_flight, Get("sim.rate"));
    };
    Run("include parts/seattle-portland-climb.flight");
    Run("include parts/seattle-portland-arrival.flight");
    Run("include parts/localizer-wings-level.flight");
    Run("include parts/autoland.flight");
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;
  EXPECT_EQ(slowest, host.flown_rate);
  EXPECT_EQ(fastest_in_flight, host.flown_rate);
  EXPECT_EQ(Get("sim.rate"), host.flown_rate);
}

std::string HostName(const testing::TestParamInfo<Host>& info) {
  return Format("%gxAt%dFramesASecond", info.param.rate, info.param.frames);
}

INSTANTIATE_TEST_SUITE_P(, LongFrames,
                         testing::Values(Host{1, 1, 1}, Host{8, 9, 8}, Host{4, 3, 2}, Host{16, 6, 4}, Host{16, 3, 2}),
                         HostName);

// A pilot who presses `=` back to 16x every few frames on a host too slow for it, from the lift-off to the cruise or
// from the glide slope's capture to the touchdown. Time comes back in the frame after each press, the wings stay within
// the autopilot's bank, the aircraft lands on 28L, and the CDU says why the rate came back and to what.
struct Impatient {
  int frames;      // the host's, a real second
  int every;       // frames from one press to the next
  bool on_final;   // pressing from the glide slope's capture, else in the climb
  double flown;    // the fastest rate that the host's frames allow
  const char* to;  // as the CDU says it
};

class PilotRaisesTheRate : public FlightDeck, public testing::WithParamInterface<Impatient> {
 protected:
  const sim::Runway& Landing() { return *simulator().aircraft.scenery().FindAirport("KPDX")->FindRunway("28L"); }
};

TEST_P(PilotRaisesTheRate, TimeComesBackAtOnceAndTheFlightLandsOn28L) {
  constexpr double kMostBank = 35;
  constexpr double kClimbingFromFt = 1500;  // above the ground, past the takeoff
  constexpr double kCruiseFt = 18900;
  constexpr double kFastest = 16;
  constexpr double kHalfRunwayWidthFt = 75;
  constexpr int kGlideSlopeMode = 10;
  const Impatient pilot_ = GetParam();
  StartCold();
  Set("sim.frozen", 0);
  double largest_bank = 0;
  double longest_frame_s = 0;  // simulated, as the aircraft flew it
  double last_seconds = 0;
  int presses = 0;
  bool told = false;
  bool flown = false;  // up in the air, as against on the runway at Seattle
  std::optional<LatLon> touched_at;
  try {
    Run("include parts/seattle-portland-preparation.flight");
    Run(Format("frames-per-second %d", pilot_.frames));
    int frame = 0;
    pilot().after_tick = [&] {
      const bool airborne = !Get("sim.on_ground");
      if (airborne) largest_bank = std::max(largest_bank, std::abs(Get("sim.bank")));
      flown = flown || Get("sim.radio_altitude") > 1000;
      if (!airborne && flown && !touched_at) touched_at = LatLon{Get("sim.latitude"), Get("sim.longitude")};
      const double seconds = std::exchange(last_seconds, Get("sim.seconds"));
      if (airborne) longest_frame_s = std::max(longest_frame_s, last_seconds - seconds);
      const bool pressing = airborne && (pilot_.on_final ? Get("ap_vert_mode") == kGlideSlopeMode
                                                         : Get("sim.radio_altitude") > kClimbingFromFt &&
                                                               Get("sim.altitude") < kCruiseFt);
      if (!pressing || ++frame % pilot_.every != 0) return;
      // As the `=` key does, once for each doubling; the host takes them with its next frame.
      for (double rate = Get("sim.rate"); rate < kFastest; rate *= 2)
        simulator().events.PilotKey(KeyEvent::TimeFaster, 0);
      ++presses;
      told = told || FindText("du5", "SIM RATE LIMITED").has_value();
    };
    Run("include parts/seattle-portland-climb.flight");
    Run("include parts/seattle-portland-arrival.flight");
    Run("include parts/localizer-wings-level.flight");
    Run("include parts/autoland.flight");
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;
  RecordProperty("largest_bank_deg", Format("%.1f", largest_bank));
  RecordProperty("touchdown_fpm", Format("%.0f", Get("sim.touchdown_rate")));
  EXPECT_GT(presses, 10);
  EXPECT_LT(largest_bank, kMostBank);
  RecordProperty("longest_frame_s", Format("%.2f", longest_frame_s));
  EXPECT_LE(longest_frame_s, 1 + 1e-6);
  EXPECT_EQ(Get("sim.rate"), pilot_.flown);
  EXPECT_TRUE(told);
  EXPECT_TRUE(Shows("du5", "SIM RATE LIMITED"));
  EXPECT_TRUE(Shows("du5", Format("SIM RATE SET TO %s", pilot_.to)));
  EXPECT_TRUE(Shows("du2", "FMC MESSAGE"));
  // The last press asked for twice the rate that the host's frames allow.
  EXPECT_TRUE(TipShown(Format("too few to fly at %gx: time runs at %gx", 2 * pilot_.flown, pilot_.flown)));
  ASSERT_TRUE(touched_at);
  const auto [along, right] = test::PlaceOnRunway(Landing(), *touched_at);
  RecordProperty("touchdown_ft_past_threshold", Format("%.0f", along));
  RecordProperty("touchdown_ft_off_centreline", Format("%.0f", right));
  EXPECT_GT(along, 0);
  EXPECT_LT(along, Landing().length_ft);
  EXPECT_LT(std::abs(right), kHalfRunwayWidthFt);
}

INSTANTIATE_TEST_SUITE_P(, PilotRaisesTheRate,
                         testing::Values(Impatient{3, 15, false, 2, "2X"}, Impatient{1, 3, false, 1, "1X"},
                                         Impatient{3, 3, true, 2, "2X"}, Impatient{1, 3, true, 1, "1X"}),
                         [](const testing::TestParamInfo<Impatient>& info) {
                           return Format("%sEvery%dFramesAt%dFramesASecond",
                                         info.param.on_final ? "OnFinal" : "InTheClimb", info.param.every,
                                         info.param.frames);
                         });

// At 16x in level flight on the autopilot, a host that keeps up but for a few slow frames: the first brings time back
// at once, so that the next frame is flown at the rate that a frame as long allows, and the CDU names the host's frame
// rate; once the host has kept up for a few real seconds the rate that the pilot set comes back by itself, and the CDU
// says so. A host that stays slow keeps time back.
struct Hiccup {
  int frames_a_second;  // of the slow frames
  int slow_frames;      // then the host keeps up again; 0 for a host that stays slow
  double held_at;       // the rate that a frame of the slow host allows
  const char* told;     // the CDU's first line
};

class HostHiccups : public FlightDeck, public testing::WithParamInterface<Hiccup> {};

TEST_P(HostHiccups, TimeComesBackAtTheFirstSlowFrameAndGoesBackWhenTheHostKeepsUp) {
  constexpr double kMostRealSecondsBack = 10;
  const Hiccup hiccup = GetParam();
  Start();
  Set("sim.frozen", 0);
  Run("set sim.altitude 10000\nset sim.airspeed 250\nevent GEAR_UP\nevent PARKING_BRAKES\nwait 2\n"
      "event FlipDirector\nevent ApOnKey\nevent AltitudeHoldKey\nevent HeadingHoldKey\nwait 10");
  for (int press = 0; press < 4; ++press) Event("TimeFaster");
  Frames(kTicksPerSecond);
  ASSERT_EQ(Get("sim.rate"), 16);
  simulator().SetFramesPerSecond(hiccup.frames_a_second);
  Frames(1);
  EXPECT_TRUE(Shows("du5", "SIM RATE LIMITED"));
  EXPECT_TRUE(Shows("du5", Format("%s", hiccup.told)));
  EXPECT_TRUE(Shows("du5", Format("SIM RATE SET TO %gX", hiccup.held_at)));
  Frames(1);
  EXPECT_EQ(Get("sim.rate"), hiccup.held_at) << "the frame after the first slow one";
  if (hiccup.slow_frames == 0) {
    Frames(10 * hiccup.frames_a_second);
    for (int press = 0; press < 4; ++press) Event("TimeFaster");
    Frames(hiccup.frames_a_second);
    EXPECT_EQ(Get("sim.rate"), hiccup.held_at) << "a host that stays slow keeps time back, whatever the pilot presses";
    return;
  }
  Frames(hiccup.slow_frames - 2);
  simulator().SetFramesPerSecond(18);
  int frames_back = 0;
  while (Get("sim.rate") < 16 && frames_back < kMostRealSecondsBack * kTicksPerSecond) {
    Frames(1);
    ++frames_back;
  }
  RecordProperty("real_seconds_back", Format("%.2f", double(frames_back) / kTicksPerSecond));
  EXPECT_EQ(Get("sim.rate"), 16);
  EXPECT_GE(frames_back, 2 * kTicksPerSecond) << "the host kept up a few real seconds first";
  EXPECT_TRUE(Shows("du5", "SIM RATE RESTORED"));
  EXPECT_TRUE(Shows("du5", "SIM RATE BACK TO 16X"));
  EXPECT_FALSE(FindText("du5", "SIM RATE LIMITED"));
  EXPECT_LT(std::abs(Get("sim.bank")), 5);
  EXPECT_NEAR(Get("sim.altitude"), 10000, 200);
}

INSTANTIATE_TEST_SUITE_P(, HostHiccups,
                         testing::Values(Hiccup{9, 2, 8, "9 FRAMES A SECOND"}, Hiccup{2, 2, 2, "2 FRAMES A SECOND"},
                                         Hiccup{1, 2, 1, "1 FRAME A SECOND"}, Hiccup{6, 0, 4, "6 FRAMES A SECOND"},
                                         Hiccup{3, 0, 2, "3 FRAMES A SECOND"}),
                         [](const testing::TestParamInfo<Hiccup>& info) {
                           return Format("%dFramesASecond%s", info.param.frames_a_second,
                                         info.param.slow_frames == 0 ? "ForGood" : "ForTwoFrames");
                         });

}  // namespace
}  // namespace k40
