// Flights paused at their turning points, for a frame or for long, and flown with time changing speed between frames:
// the aircraft flies on after a pause as if there had been none, and a change of rate upsets no law.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixture/autopilot_flight.h"
#include "fixture/on_runway.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

using enum KeyEvent;

constexpr int kGlideSlopeMode = 10;
constexpr int kFlareMode = 11;
constexpr int kTenRealSeconds = 10 * kTicksPerSecond;

// What the pilot sees of the aircraft and its flight director in a frame.
struct Sample {
  double seconds, latitude, longitude, altitude, heading, pitch, bank, airspeed, vertical_speed, fd_pitch, fd_bank;
  bool operator==(const Sample&) const = default;
};

// Of two samples taken at the same simulated time, what differs between them.
std::string Difference(const Sample& one, const Sample& other) {
  const std::pair<const char*, double Sample::*> kFields[] = {
      {"seconds", &Sample::seconds},    {"latitude", &Sample::latitude}, {"longitude", &Sample::longitude},
      {"altitude", &Sample::altitude},  {"heading", &Sample::heading},   {"pitch", &Sample::pitch},
      {"bank", &Sample::bank},          {"airspeed", &Sample::airspeed}, {"vertical speed", &Sample::vertical_speed},
      {"bar pitch", &Sample::fd_pitch}, {"bar bank", &Sample::fd_bank}};
  std::string text = Format("at %.3f s:", one.seconds);
  for (const auto& [name, field] : kFields) {
    if (one.*field != other.*field) text += Format(" %s %.6f against %.6f", name, one.*field, other.*field);
  }
  return text;
}

// Where two flights sampled frame for frame first part: nothing when they are the same throughout.
std::string WhereApart(const std::vector<Sample>& flight, const std::vector<Sample>& other) {
  const auto [apart, other_apart] = std::ranges::mismatch(flight, other);
  if (apart != flight.end() && other_apart != other.end()) return Difference(*apart, *other_apart);
  if (flight.size() == other.size()) return "";
  const auto [shorter, longer] = std::minmax(flight.size(), other.size());
  return Format("the same for %zu samples, after which only one flight has %zu more", shorter, longer - shorter);
}

struct Landing {
  double touchdown_fpm = 0;
  double along_ft = 0;          // past the threshold
  double across_ft = 0;         // right of the centreline
  std::vector<Sample> samples;  // from the coupling to a standstill, one a frame in which time moved
  bool paused = false;          // whether the pause came
};

enum class Moment { GlideSlopeCapture, LocalizerTurn, At500Ft, Flare, Rollout };

class PausesAndRateChanges : public AutopilotFlight {
 protected:
  const sim::Runway& runway() { return *simulator().aircraft.scenery().FindAirport("KSEA")->FindRunway("16L"); }

  test::OnRunway PlaceOnRunway() { return test::PlaceOnRunway(runway(), {Get("sim.latitude"), Get("sim.longitude")}); }

  Sample Now() {
    return {Get("sim.seconds"),        Get("sim.latitude"), Get("sim.longitude"), Get("sim.altitude"),
            Get("sim.heading"),        Get("sim.pitch"),    Get("sim.bank"),      Get("sim.airspeed"),
            Get("sim.vertical_speed"), Get("ZX_FD_Pitch"),  Get("ZX_FD_Bank")};
  }

  // At 1x on a 30 degree intercept 14 NM out, configured for landing with 10 kt across the runway, the approach armed;
  // then at the rate to the touchdown. `each_frame` may pause the host or change its rate.
  Landing Fly(double rate, const std::function<void(Landing&)>& each_frame) {
    StartReadyToFly();
    for (int detent = 0; detent < 9; ++detent) Event("FLAPS_INCR");
    Wait(30);
    Set("sim.wind_direction", 270);
    Set("sim.wind_speed", 10);
    const double course = runway().true_course;
    const double vref = 132 + (Get("sim.gross_weight") - 320'000) * 0.00019;
    Cruise(sim::Travel(sim::Travel(runway().threshold, course + 180, 14), course + 90, 1.5), 3000, course - 30,
           vref + 5);
    Set("sim.gear", 1);
    Set("auto_brake_switch", 4);
    Event("SPOILERS_ARM_ON");
    Set("tcp1_nav_ctrl", 1);
    Wait(1);
    Event(TuneNav1, 0x11030);
    Event(PutCourse1, 161);
    Press(ApproachKey);
    Set("sim.rate", rate);
    Landing landing;
    bool landed = false;
    pilot().after_tick = [&] {
      landing.samples.push_back(Now());
      if (!landed && Get("sim.on_ground") == 1) {
        landed = true;
        landing.touchdown_fpm = Get("sim.touchdown_rate");
        const test::OnRunway place = PlaceOnRunway();
        landing.along_ft = place.along_ft;
        landing.across_ft = place.right_ft;
      }
      if (each_frame) each_frame(landing);
    };
    const bool stopped = WaitUntil([&] { return landed && Get("sim.ground_speed") == 0; }, 700);
    pilot().after_tick = nullptr;
    EXPECT_TRUE(stopped) << rate << "x";
    return landing;
  }

  bool Reached(Moment moment) {
    switch (moment) {
      case Moment::GlideSlopeCapture: return Get("ap_vert_mode") == kGlideSlopeMode;
      case Moment::LocalizerTurn: return std::abs(Get("sim.bank")) > 5;
      case Moment::At500Ft: return Get("sim.radio_altitude") < 500;
      case Moment::Flare: return Get("ap_vert_mode") == kFlareMode;
      case Moment::Rollout: return Get("sim.on_ground") == 1 && Get("sim.ground_speed") < 100;
    }
    return false;
  }

  Landing FlyPausing(double rate, Moment moment, int frames) {
    return Fly(rate, [&, moment, frames](Landing& landing) {
      if (landing.paused || !Reached(moment)) return;
      landing.paused = true;
      PauseFor(frames);
    });
  }
};

const char* NameOf(Moment moment) {
  switch (moment) {
    case Moment::GlideSlopeCapture: return "glide_slope_capture";
    case Moment::LocalizerTurn: return "localizer_turn";
    case Moment::At500Ft: return "500_ft";
    case Moment::Flare: return "flare";
    case Moment::Rollout: return "rollout";
  }
  return "";
}

// Paused for a frame, and for ten real seconds, at each moment: the same aircraft, frame for frame, as without the
// pause to a standstill on the runway, and so the same touchdown.
TEST_F(PausesAndRateChanges, AnApproachFliesOnAsIfThereHadBeenNoPause) {
  for (const double rate : {1.0, 4.0, 16.0}) {
    const Landing unpaused = Fly(rate, nullptr);
    RecordProperty(Format("touchdown_at_%gx_fpm", rate), Format("%.0f", unpaused.touchdown_fpm));
    for (const Moment moment :
         {Moment::GlideSlopeCapture, Moment::LocalizerTurn, Moment::At500Ft, Moment::Flare, Moment::Rollout}) {
      for (const int frames : {1, kTenRealSeconds}) {
        const std::string what = Format("%s_%d_frames_at_%gx", NameOf(moment), frames, rate);
        const Landing paused = FlyPausing(rate, moment, frames);
        ASSERT_TRUE(paused.paused) << what;
        RecordProperty(what + "_fpm", Format("%.0f", paused.touchdown_fpm));
        EXPECT_NEAR(paused.touchdown_fpm, unpaused.touchdown_fpm, 20) << what;
        EXPECT_NEAR(paused.along_ft, unpaused.along_ft, 50) << what;
        EXPECT_NEAR(paused.across_ft, unpaused.across_ft, 50) << what;
        // The host is deterministic, so nothing but the pause tells the flights apart.
        EXPECT_EQ(WhereApart(paused.samples, unpaused.samples), "") << what;
      }
    }
  }
}

// Hand-flown in a climbing turn with the flight directors on, paused for a minute: the bars stand while paused, and
// the flight goes on as without the pause.
TEST_F(PausesAndRateChanges, TheBarsStandWhilePausedAndTheFlightGoesOn) {
  constexpr int kMinute = 60 * kTicksPerSecond;
  const auto fly = [&](bool pausing) {
    Start();
    MakeReadyToFly();
    PutInFlight({47, -125}, 8000, 20, 250);
    Set("sim.mcp_altitude", 12000);
    Set("sim.mcp_heading", 90);
    Set("sim.mcp_vertical_speed", 1500);
    Press(HeadingSelectKey);
    Press(VsKey);
    Wait(5);
    if (pausing) {
      const Sample before = Now();
      Set("sim.paused", 1);
      for (int frame = 0; frame < kMinute; ++frame) {
        Frames(1);
        if (Now() != before) {
          ADD_FAILURE() << "while paused, " << Difference(Now(), before);
          break;
        }
      }
      Set("sim.paused", 0);
    }
    std::vector<Sample> samples;
    for (int frame = 0; frame < kMinute; ++frame) {
      Frames(1);
      samples.push_back(Now());
    }
    simulator().Unload();
    return samples;
  };
  const std::vector<Sample> unpaused = fly(false);
  const std::vector<Sample> paused = fly(true);
  const auto [first_apart, _] = std::ranges::mismatch(paused, unpaused);
  EXPECT_EQ(first_apart, paused.end()) << Difference(*first_apart, unpaused[first_apart - paused.begin()]);
}

// On LNAV and VNAV along a route, paused for a minute at 1x and for ten real seconds at 16x: the same flight, frame for
// frame, as without the pause.
TEST_F(PausesAndRateChanges, FollowsItsRouteAfterAPauseAsWithout) {
  for (const double rate : {1.0, 16.0}) {
    const auto fly = [&](int paused_frames) {
      StartReadyToFly();
      Cdu("RTE KSEA 1L KPDX 1R NEXT ALDER 1R BTG 2R 6R EXEC");
      Cdu("INIT_REF 6L 3L 150 1R 80 2R EXEC");
      Cruise({47.35, -122.3}, 5000, 195, 250);
      Set("sim.mcp_altitude", 15000);
      Press(LnavKey);
      Press(VnavKey);
      Set("sim.rate", rate);
      Wait(20 * rate);
      PauseFor(paused_frames);
      std::vector<Sample> samples;
      for (int frame = 0; frame < 120 * kTicksPerSecond / rate; ++frame) {
        Frames(1);
        samples.push_back(Now());
      }
      EXPECT_EQ(Get("ap_lat_mode"), 6) << rate << "x";
      return samples;
    };
    const std::vector<Sample> unpaused = fly(0);
    const std::vector<Sample> paused = fly(rate == 1 ? 60 * kTicksPerSecond : kTenRealSeconds);
    EXPECT_EQ(WhereApart(paused, unpaused), "") << rate << "x";
  }
}

// A host that pauses for a frame once a real second, through a 110 degree turn on HDG SEL, SPD and ALT at 10,000 ft,
// then a climb on FLCH: flown as without the pauses, frame for frame.
TEST_F(PausesAndRateChanges, TurnsAndClimbsThroughAPauseEverySecond) {
  constexpr double kLevelFt = 10'000;
  constexpr LatLon kOffshore = {47, -125};
  for (const double rate : {1.0, 4.0, 16.0}) {
    const auto fly = [&](bool pausing) {
      StartReadyToFly();
      Cruise(kOffshore, kLevelFt, 20, 250);
      Set("sim.rate", rate);
      const double selected = Wrap360(Get("sim.heading") + 110);
      Set("sim.mcp_heading", selected);
      std::vector<Sample> samples;
      double lowest = kLevelFt, highest = kLevelFt;
      int frame = 0;
      pilot().after_tick = [&] {
        samples.push_back(Now());
        lowest = std::min(lowest, Get("sim.altitude"));
        highest = std::max(highest, Get("sim.altitude"));
        if (pausing && ++frame % kTicksPerSecond == 0) PauseFor(1);
      };
      Wait(std::max(90.0, 60 * rate));  // the turn, and at least a real minute
      RecordProperty(Format("%s_at_%gx_lowest_ft", pausing ? "pausing" : "unpaused", rate), Format("%.0f", lowest));
      EXPECT_NEAR(lowest, kLevelFt, 100) << rate << "x";
      EXPECT_NEAR(highest, kLevelFt, 100) << rate << "x";
      EXPECT_NEAR(Get("sim.heading"), selected, 2) << rate << "x";
      Set("sim.mcp_altitude", kLevelFt + 4000);
      Press(FlchKey);
      Wait(30 * rate);
      pilot().after_tick = nullptr;
      EXPECT_GT(Get("sim.altitude"), kLevelFt + 500) << rate << "x";
      return samples;
    };
    const std::vector<Sample> unpaused = fly(false);
    const std::vector<Sample> paused = fly(true);
    ASSERT_EQ(paused.size(), unpaused.size()) << rate << "x";
    EXPECT_EQ(WhereApart(paused, unpaused), "") << rate << "x";
  }
}

// From the glide slope capture to the touchdown, time changes speed every few frames, as a pilot pressing the rate
// keys would have it: the localizer is held as at one rate, and the wheels touch on the centreline.
TEST_F(PausesAndRateChanges, HoldsTheLocalizerWhileTheRateChanges) {
  constexpr double kCheckedAtFt = 700;
  struct Alternation {
    double fast;
    int frames;  // at each rate in turn
  };
  for (const auto [fast, frames] :
       {Alternation{1, 3}, Alternation{16, 3}, Alternation{16, 9}, Alternation{4, 3}, Alternation{2, 3}}) {
    const std::string what = Format("1x_and_%gx_every_%d_frames", fast, frames);
    std::optional<double> off_at_700_ft;
    double largest_bank = 0;
    int frame = 0;
    const Landing landing = Fly(1, [&](Landing&) {
      if (frame == 0 && Get("ap_vert_mode") != kGlideSlopeMode) return;
      if (frame++ % frames == 0) Set("sim.rate", Get("sim.rate") == 1 ? fast : 1);
      if (Get("sim.radio_altitude") < 1500) largest_bank = std::max(largest_bank, std::abs(Get("sim.bank")));
      if (!off_at_700_ft && Get("sim.radio_altitude") < kCheckedAtFt) off_at_700_ft = PlaceOnRunway().right_ft;
    });
    ASSERT_TRUE(off_at_700_ft) << what;
    RecordProperty(what + "_off_at_700_ft", Format("%.0f", *off_at_700_ft));
    RecordProperty(what + "_largest_bank", Format("%.2f", largest_bank));
    RecordProperty(what + "_touchdown_right_ft", Format("%.0f", landing.across_ft));
    RecordProperty(what + "_touchdown_fpm", Format("%.0f", landing.touchdown_fpm));
    EXPECT_LT(std::abs(*off_at_700_ft), 50) << what;
    EXPECT_LT(largest_bank, 3) << what;
    EXPECT_LT(std::abs(landing.across_ft), 30) << what;
    EXPECT_LT(landing.touchdown_fpm, 300) << what;
  }
}

}  // namespace
}  // namespace k40
