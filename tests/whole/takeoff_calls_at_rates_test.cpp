// The takeoff from 16L with time faster and on a busy host: the pilot monitoring calls each speed as it is reached,
// and the airspeed that the crew read stays with the aircraft, on the roll and when it slows to a stop again.

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "fixture/flight_deck.h"
#include "fmc/performance_state.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

// A call comes on the frame on which its speed is passed, or on the next if that one passed it by less than this: at
// 16x a frame of the roll gains 2.7 kt at 80 kt and 4 kt at V1, so that the call may come that far past its speed.
constexpr double kCalledWithinKt = 3;
constexpr double kReadingWithinKt = 5;
// Cut to idle with the parking brake set and the speedbrake out, the aircraft loses 11 kt a second, and the smoothed
// readings trail it by half a second.
constexpr double kStoppingReadingWithinKt = 7;
constexpr double kReadFromKt = 40;  // below it the tape shows its lowest speed

struct Host {
  double rate;
  int frames_per_second;
};

void PrintTo(const Host& host, std::ostream* out) {
  *out << host.rate << "x on " << host.frames_per_second << " frames";
}

struct Call {
  double airspeed_kt;
  double frame_before_kt;  // the aircraft's speed on the frame before the call
  bool on_ground;
};

struct Roll {
  std::map<std::string, Call> calls;  // the first time each was heard
  double farthest_reading_kt = 0;     // the largest gap between a reading and the aircraft's speed
  double reading_at_kt = 0;           // the aircraft's speed there
  double last_frame_kt = 0;
  std::optional<double> trend_at_120_kt;  // how far ahead the speed trend points as the aircraft passes 120 kt
};

class TakeoffCallsAtRate : public FlightDeck, public testing::WithParamInterface<Host> {
 protected:
  // Ready for the takeoff on 16L, then at the rate and on the host.
  void PrepareAtRate() {
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight");
    Set("sim.rate", GetParam().rate);
    simulator().SetFramesPerSecond(GetParam().frames_per_second);
    simulator().sound.ClearRecord();
  }

  // On every frame: what was said, and how far the airspeed readings stand from the aircraft's speed.
  void Watch(Roll& roll) {
    const double airspeed = Get("sim.airspeed");
    for (const std::string& file : simulator().sound.Played()) {
      for (const char* call : {"80Kts", "V1", "Rotate", "V2"}) {
        if (file.find(call) != std::string::npos)
          roll.calls.try_emplace(call, Call{airspeed, roll.last_frame_kt, Get("sim.on_ground") == 1});
      }
    }
    simulator().sound.ClearRecord();
    roll.last_frame_kt = airspeed;
    if (!Get("sim.on_ground") || airspeed < kReadFromKt) return;
    for (const double reading : {Get("airspeed_smooth"), deck::speed_cues.smoothed_airspeed}) {
      if (std::abs(reading - airspeed) > roll.farthest_reading_kt) {
        roll.farthest_reading_kt = std::abs(reading - airspeed);
        roll.reading_at_kt = airspeed;
      }
    }
    if (!roll.trend_at_120_kt && airspeed >= 120) {
      roll.trend_at_120_kt = deck::speed_cues.predicted_speed - deck::speed_cues.smoothed_airspeed;
    }
  }

  // Watched from the start of `watched`.
  Roll Fly(const std::string& unwatched, const std::string& watched) {
    Roll roll;
    try {
      PrepareAtRate();
      Run(unwatched);
      pilot().after_tick = [&] { Watch(roll); };
      Run(watched);
    } catch (const std::exception& failed) {
      ADD_FAILURE() << failed.what();
    }
    pilot().after_tick = nullptr;
    return roll;
  }
};

// Not before its speed, and no later than the frame after the one that passed it.
void ExpectCalledAt(const Call& heard, double speed, const std::string& call) {
  EXPECT_GT(heard.airspeed_kt, speed - kCalledWithinKt) << call;
  EXPECT_LT(heard.frame_before_kt, speed + kCalledWithinKt) << call;
}

std::string Name(const testing::TestParamInfo<Host>& info) {
  return Format("At%gxOn%dFrames", info.param.rate, info.param.frames_per_second);
}

TEST_P(TakeoffCallsAtRate, EachSpeedIsCalledAsItIsReached) {
  const Roll roll =
      Fly("event PARKING_BRAKES",
          "event GoAroundKey\nexpect sim.airspeed > 145 within 60\n"
          "event AXIS_ELEVATOR_SET -11000\nexpect sim.on_ground == 0 within 8\nexpect sim.pitch > 12 within 8\n"
          "event AXIS_ELEVATOR_SET 0\nevent GEAR_UP\nexpect sim.radio_altitude > 450 within 25");
  ASSERT_GT(deck::perf.v1, 100);
  const std::map<std::string, double> speeds = {
      {"80Kts", 80}, {"V1", deck::perf.v1}, {"Rotate", deck::perf.vr}, {"V2", deck::perf.v2}};
  for (const auto& [call, speed] : speeds) {
    const auto heard = roll.calls.find(call);
    ASSERT_NE(heard, roll.calls.end()) << call << " is never called";
    RecordProperty(call + "_kt", Format("%.1f", heard->second.airspeed_kt));
    ExpectCalledAt(heard->second, speed, call);
  }
  EXPECT_TRUE(roll.calls.at("V1").on_ground);
  EXPECT_TRUE(roll.calls.at("Rotate").on_ground);

  RecordProperty("farthest_reading_kt", Format("%.1f at %.0f kt", roll.farthest_reading_kt, roll.reading_at_kt));
  EXPECT_LT(roll.farthest_reading_kt, kReadingWithinKt) << "at " << roll.reading_at_kt << " kt";
  // Ten simulated seconds of the roll's gain, some 45 kt at real time, at every rate.
  ASSERT_TRUE(roll.trend_at_120_kt);
  RecordProperty("trend_at_120_kt", Format("%.1f", *roll.trend_at_120_kt));
  EXPECT_GT(*roll.trend_at_120_kt, 25);
  EXPECT_LT(*roll.trend_at_120_kt, 60);
}

// Up to 120 kt and back to a stop on the runway: the readings follow the aircraft down as they did up.
TEST_P(TakeoffCallsAtRate, ReadingsFollowARejectedTakeoff) {
  const Roll roll = Fly("event PARKING_BRAKES\nevent GoAroundKey\nexpect sim.airspeed > 120 within 60",
                        "event THROTTLE_CUT\nevent PARKING_BRAKES\nexpect sim.airspeed < 30 within 60");
  RecordProperty("farthest_reading_kt", Format("%.1f at %.0f kt", roll.farthest_reading_kt, roll.reading_at_kt));
  EXPECT_LT(roll.farthest_reading_kt, kStoppingReadingWithinKt) << "at " << roll.reading_at_kt << " kt";
}

// The aircraft's own V1 call speaks when the crew's calls are off, at its speed as ever.
TEST_P(TakeoffCallsAtRate, V1IsCalledWithoutTheCrewsCalls) {
  Configure("PlayTakeoffCalloutSounds=0");
  const Roll roll = Fly("event PARKING_BRAKES", "event GoAroundKey\nexpect sim.airspeed > 145 within 60");
  ASSERT_TRUE(roll.calls.contains("V1"));
  RecordProperty("V1_kt", Format("%.1f", roll.calls.at("V1").airspeed_kt));
  ExpectCalledAt(roll.calls.at("V1"), deck::perf.v1, "V1");
  EXPECT_FALSE(roll.calls.contains("80Kts") || roll.calls.contains("Rotate"));
}

// Paused on the roll, nothing that the PFD, the head-up display, the standby and the EICAS show of the aircraft moves:
// not the tapes, not the trend, not the engines' readouts. The first paused frame still shows what the last frame flown
// left: the main module takes the second module's readouts, such as the fuel flow, a frame after they are written.
TEST_P(TakeoffCallsAtRate, ThePausedRollStandsOnTheDisplays) {
  const auto drawn = [this](std::string_view gauge) {
    std::vector<std::string> texts;
    for (const sim::DrawnText& text : pilot().Texts(gauge))
      texts.push_back(Format("%s at %g,%g", text.text.c_str(), text.at.x, text.at.y));
    return texts;
  };
  Fly("event PARKING_BRAKES\nevent GoAroundKey", "expect sim.airspeed > 100 within 60");
  constexpr std::string_view kGauges[] = {"du1", "du2", "hud", "standby"};
  Set("sim.paused", 1);
  Frames(1);
  const double trend = deck::speed_cues.predicted_speed;
  std::map<std::string_view, std::vector<std::string>> before;
  for (const std::string_view gauge : kGauges) before[gauge] = drawn(gauge);
  Frames(3 * kTicksPerSecond);
  EXPECT_EQ(deck::speed_cues.predicted_speed, trend);
  for (const std::string_view gauge : kGauges) EXPECT_EQ(drawn(gauge), before[gauge]) << gauge;
}

INSTANTIATE_TEST_SUITE_P(, TakeoffCallsAtRate, testing::Values(Host{1, 18}, Host{4, 18}, Host{16, 18}, Host{4, 6}),
                         Name);

}  // namespace
}  // namespace k40
