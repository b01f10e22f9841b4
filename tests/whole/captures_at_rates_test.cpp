// Time faster on the way down to Portland: at 8x and 16x a frame carries the aircraft up to a second, yet the level-off
// at the selected altitude, the glide slope capture, the flare and the retard come where they come at real time.

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture/flight_deck.h"
#include "fixture/on_runway.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr double kSelectedFt = 2000;
constexpr double kLevelsWithinFt = 50;    // twice the 23 ft that it sinks below at 16x
constexpr double kLargestBank = 30;       // degrees, as at real time
constexpr double kLeastDescentFpm = 700;  // the frame's travel is reckoned on at least this
constexpr int kLocalizerMode = 7;
constexpr int kGlideSlopeMode = 10;
constexpr int kFlareMode = 11;
constexpr int kIdleThrust = 4;
// The firmest touchdown and the largest bank below 1500 ft on the localizer, at every rate: the demonstration and these
// flights measure at most 210 ft a minute and 0.69 degrees from 1x to 16x, and the limits leave 90 ft a minute and
// twice the bank over that.
constexpr double kFirmestTouchdownFpm = 300;
constexpr double kLargestBankOnTheLocalizer = 1.5;

struct Moment {
  double radio_altitude_ft;
  double from_threshold_nm;
  double descent_fpm;
  double ground_speed_kt;
};

struct Flight {
  std::optional<Moment> glide_slope, flare_armed, flare, retard;
  double touchdown_fpm = 0;
};

class CapturesAtRate : public FlightDeck {
 protected:
  const sim::Runway& Landing() { return *simulator().aircraft.scenery().FindAirport("KPDX")->FindRunway("28L"); }

  Moment Now() {
    const LatLon here = {Get("sim.latitude"), Get("sim.longitude")};
    return {Get("sim.radio_altitude"), sim::DistanceNm(Landing().threshold, here), -Get("sim.vertical_speed"),
            Get("sim.ground_speed")};
  }

  void Note(std::optional<Moment>& moment, bool reached) {
    if (reached && !moment) moment = Now();
  }

  void Watch(Flight& flight) {
    Note(flight.glide_slope, Get("ap_vert_mode") == kGlideSlopeMode);
    Note(flight.flare_armed, Get("ap_vert_mode_armed") == kFlareMode);
    Note(flight.flare, Get("ap_vert_mode") == kFlareMode);
    Note(flight.retard, flight.flare_armed && Get("at_mode") == kIdleThrust);
  }

  // At 4x to the cruise at FL190, with 2000 ft selected for the descent.
  void FlyToTheCruise() {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\nevent TimeFaster\nevent TimeFaster");
    Run("include parts/seattle-portland-climb.flight");
  }

  // The arrival at 4x, and at the rate from the moment the glide slope is armed to a standstill on the runway, on a
  // host that draws `frames` a second from then on.
  Flight FlyTheApproach(double rate, int frames = 18) {
    Flight flight;
    try {
      FlyToTheCruise();
      pilot().after_tick = [&] {
        if (Get("ap_vert_mode_armed") == kGlideSlopeMode && Get("sim.rate") != rate) {
          Set("sim.rate", rate);
          simulator().SetFramesPerSecond(frames);
        }
        if (Get("sim.rate") == rate) Watch(flight);
      };
      Run("include parts/seattle-portland-arrival.flight");
      WaitUntil([&] { return Get("sim.on_ground") == 1 && Get("sim.ground_speed") == 0; }, 600);
    } catch (const std::exception& failed) {
      ADD_FAILURE() << rate << "x: " << failed.what();
    }
    pilot().after_tick = nullptr;
    flight.touchdown_fpm = Get("sim.touchdown_rate");
    return flight;
  }
};

// The height that a frame covers at the rate, descending as the aircraft was.
double FrameTravelFt(double rate, const Moment& at) {
  return std::max(at.descent_fpm, kLeastDescentFpm) / 60 * rate / kTicksPerSecond;
}

// The moment comes within a frame's travel of where it comes at real time, plus the travel of the steps between two
// looks at real time.
void ExpectAsAtRealTime(const char* what, const std::optional<Moment>& real_time, const std::optional<Moment>& fast,
                        double rate, double steps_between_looks) {
  ASSERT_TRUE(real_time && fast) << what << " at " << rate << "x";
  const double allowed = FrameTravelFt(rate, *fast) + FrameTravelFt(steps_between_looks, *real_time);
  testing::Test::RecordProperty(Format("%s_at_%gx_ft", what, rate), Format("%.1f", fast->radio_altitude_ft));
  EXPECT_NEAR(fast->radio_altitude_ft, real_time->radio_altitude_ft, allowed) << what << " at " << rate << "x";
}

TEST_F(CapturesAtRate, GlideSlopeFlareAndRetardComeAsAtRealTime) {
  std::map<double, Flight> flights;
  for (const double rate : {1.0, 8.0, 16.0}) flights[rate] = FlyTheApproach(rate);
  const Flight& real_time = flights[1];
  ASSERT_TRUE(real_time.glide_slope && real_time.flare && real_time.retard);
  RecordProperty("glide_slope_at_1x_nm", Format("%.3f", real_time.glide_slope->from_threshold_nm));
  RecordProperty("flare_at_1x_ft", Format("%.1f", real_time.flare->radio_altitude_ft));
  RecordProperty("retard_at_1x_ft", Format("%.1f", real_time.retard->radio_altitude_ft));
  RecordProperty("touchdown_at_1x_fpm", Format("%.0f", real_time.touchdown_fpm));

  for (const double rate : {8.0, 16.0}) {
    const Flight& fast = flights[rate];
    RecordProperty(Format("touchdown_at_%gx_fpm", rate), Format("%.0f", fast.touchdown_fpm));
    EXPECT_LT(fast.touchdown_fpm, kFirmestTouchdownFpm) << rate << "x";

    // Level below the glide slope, the capture comes where it comes at real time, where it is looked for once a
    // second.
    ASSERT_TRUE(fast.glide_slope) << rate << "x";
    const double allowed_nm = fast.glide_slope->ground_speed_kt / 3600 * (rate / kTicksPerSecond + 1);
    RecordProperty(Format("glide_slope_at_%gx_nm", rate), Format("%.3f", fast.glide_slope->from_threshold_nm));
    EXPECT_NEAR(fast.glide_slope->from_threshold_nm, real_time.glide_slope->from_threshold_nm, allowed_nm)
        << rate << "x";

    ExpectAsAtRealTime("flare_armed", real_time.flare_armed, fast.flare_armed, rate, 3);
    ExpectAsAtRealTime("flare", real_time.flare, fast.flare, rate, 3);
    ExpectAsAtRealTime("retard", real_time.retard, fast.retard, rate, 2);
  }
}

// The elevator's gain follows the simulated length of the frames that its commands are held over: a quarter of real
// time on a host of 3 frames a second, frames of 0.08 simulated seconds, lands as real time does on one of 18. Cut by
// the host's frames a second, the gain was a third, and the touchdown 291 ft/min against 148.
TEST_F(CapturesAtRate, AQuarterOfRealTimeOnThreeFramesLandsAsRealTime) {
  constexpr double kWithinFpm = 60;
  const Flight real_time = FlyTheApproach(1);
  const Flight slow = FlyTheApproach(0.25, 3);
  RecordProperty("touchdown_at_1x_fpm", Format("%.0f", real_time.touchdown_fpm));
  RecordProperty("touchdown_at_quarter_on_3_fps_fpm", Format("%.0f", slow.touchdown_fpm));
  ASSERT_TRUE(slow.flare);
  EXPECT_NEAR(slow.touchdown_fpm, real_time.touchdown_fpm, kWithinFpm);
}

// Time raised from real time to 16x on the localizer, as the glide slope is captured: the wheel and the wings go on as
// they were. At real time the wheel rests within a tenth of a percent of its travel from the centre, and the bank
// drifts by some 0.04 degrees a simulated second. The localizer's law takes the mean of the needle over its last
// simulated second, and its rate of change: had the first frame of 16x, nine tenths of a second, stood whole for the
// needle read at its end, the mean would have jumped by half a second's drift, and the law taken the jump for a rate,
// putting the wheel over by 3 % of its travel and the wings by 0.4 degrees in two frames. Where the second began
// inside the frame before, the mean took all of that frame for its end, moved on by less in the second frame than in
// the first, and the law took the dip for a slower rate: the wheel went 0.8 % of its travel over in the third frame.
TEST_F(CapturesAtRate, TheWheelStaysWhereItWasWhenTimeGoesTo16xOnTheLocalizer) {
  constexpr double kWatchedSeconds = 3;  // simulated, from the change
  constexpr double kWheelWithin = 0.5;   // percent of its travel
  constexpr double kBankWithin = 0.2;    // degrees
  FlyToTheCruise();
  std::optional<double> changed_at;
  double wheel_at_change = 0, bank_at_change = 0, wheel_off = 0, bank_off = 0;
  pilot().after_tick = [&] {
    // Real time from the localizer's capture on, so that the law's mean is that of real time at the change.
    if (!changed_at && Get("ap_lat_mode") == kLocalizerMode && Get("sim.rate") != 1) Set("sim.rate", 1);
    if (!changed_at && Get("ap_vert_mode") == kGlideSlopeMode) {
      changed_at = Get("sim.seconds");
      wheel_at_change = Get("ZX_Yoke_X");
      bank_at_change = Get("sim.bank");
      Set("sim.rate", 16);
    } else if (changed_at && Get("sim.seconds") - *changed_at <= kWatchedSeconds) {
      wheel_off = std::max(wheel_off, std::abs(Get("ZX_Yoke_X") - wheel_at_change));
      bank_off = std::max(bank_off, std::abs(Get("sim.bank") - bank_at_change));
    }
  };
  Run("include parts/seattle-portland-arrival.flight");
  WaitUntil([&] { return changed_at && Get("sim.seconds") - *changed_at > kWatchedSeconds; }, 60);
  pilot().after_tick = nullptr;
  ASSERT_TRUE(changed_at);
  RecordProperty("wheel_off_percent", Format("%.2f", wheel_off));
  RecordProperty("bank_off_degrees", Format("%.2f", bank_off));
  EXPECT_LT(wheel_off, kWheelWithin);
  EXPECT_LT(bank_off, kBankWithin);
}

// On the localizer at 16x the wings and the bar swing as slowly as at real time, and with them. The law sums the mean
// of the needle and measures its rate: over a frame of nine tenths of a second, the sum took the frame's last mean for
// all of it and the rate stood for the frame's middle, so that the swing on the beam led real time's by 4.5 simulated
// seconds and was 3 to 12 % smaller, and the bank at a moment was 0.24 degrees from real time's below 1500 ft.
TEST_F(CapturesAtRate, TheWingsSwingOnTheLocalizerAsAtRealTimeAt16x) {
  constexpr double kFromFt = 1500;  // the capture's turn done
  constexpr double kToFt = 200;
  constexpr double kWithinDegrees = 0.15;
  struct Seen {
    double seconds, bank, bar;
  };
  std::map<double, std::vector<Seen>> flown;
  for (const double rate : {1.0, 16.0}) {
    FlyToTheCruise();
    std::vector<Seen>& seen = flown[rate];
    pilot().after_tick = [&] {
      if (Get("ap_vert_mode_armed") == kGlideSlopeMode && Get("sim.rate") != rate) Set("sim.rate", rate);
      const double height = Get("sim.radio_altitude");
      if (Get("sim.rate") == rate && height < kFromFt && height > kToFt && Get("ap_lat_mode") == kLocalizerMode) {
        seen.push_back({Get("sim.seconds"), Get("sim.bank"), Get("ZX_FD_Bank")});
      }
    };
    Run("include parts/seattle-portland-arrival.flight");
    WaitUntil([&] { return Get("sim.radio_altitude") < kToFt; }, 600);
    pilot().after_tick = nullptr;
  }
  const std::vector<Seen>& real_time = flown[1];
  ASSERT_GT(real_time.size(), 2u);
  ASSERT_FALSE(flown[16].empty());
  double bank_off = 0, bar_off = 0;
  for (const Seen& fast : flown[16]) {
    const auto after = std::lower_bound(real_time.begin() + 1, real_time.end() - 1, fast.seconds,
                                        [](const Seen& s, double t) { return s.seconds < t; });
    const Seen& before = *(after - 1);
    const double share = std::clamp((fast.seconds - before.seconds) / (after->seconds - before.seconds), 0.0, 1.0);
    bank_off = std::max(bank_off, std::abs(fast.bank - (before.bank + share * (after->bank - before.bank))));
    bar_off = std::max(bar_off, std::abs(fast.bar - (before.bar + share * (after->bar - before.bar))));
  }
  RecordProperty("bank_off_degrees", Format("%.3f", bank_off));
  RecordProperty("bar_off_degrees", Format("%.3f", bar_off));
  EXPECT_LT(bank_off, kWithinDegrees);
  EXPECT_LT(bar_off, kWithinDegrees);
}

// A go-around on the ILS to 28L, on the autopilot, with time at the rate from the glide slope's capture. TO/GA holds
// the wings level on the heading that it went around on, and LNAV, armed by the go-around, takes the roll at the first
// look above 200 ft, which at 16x is in the first frame after the key as at real time. From 200 ft the aircraft sinks
// below 200 ft before it climbs, and LNAV comes as it passes 200 ft again; at real time too, unless the first look,
// once a cycle, falls in the half second before the sink.
struct GoAround {
  double from_ft;
  double rate;
  double lnav_within_s;  // simulated
  double lnav_below_ft;  // from 200 ft, the climb passes 200 ft again at 1,700 ft a minute
};

struct GoneAround {
  double lnav_after_s = -1;  // simulated, from the key
  double lnav_at_ft = 0;
  double largest_heading_off = 0;  // from the runway's course, over the first 10 s
};

class GoAroundAtRate : public CapturesAtRate, public testing::WithParamInterface<GoAround> {
 protected:
  GoneAround FlyTheGoAround(const GoAround& flight) {
    constexpr double kWatchedSeconds = 30;
    constexpr double kHeadingWatchedSeconds = 10;
    constexpr int kLnavMode = 6;
    GoneAround seen;
    try {
      FlyToTheCruise();
      pilot().after_tick = [&] {
        if (Get("ap_vert_mode") == kGlideSlopeMode && Get("sim.rate") != flight.rate) Set("sim.rate", flight.rate);
      };
      Run("include parts/seattle-portland-arrival.flight");
      EXPECT_TRUE(WaitUntil([&] { return Get("sim.radio_altitude") < flight.from_ft; }, 600));
      EXPECT_EQ(Get("sim.rate"), flight.rate);
      const double key_at = Get("sim.seconds");
      pilot().after_tick = [&] {
        const double since = Get("sim.seconds") - key_at;
        if (seen.lnav_after_s < 0 && Get("ap_lat_mode") == kLnavMode) {
          seen.lnav_after_s = since;
          seen.lnav_at_ft = Get("sim.radio_altitude");
        }
        if (since > kHeadingWatchedSeconds) return;
        const double off = std::remainder(Get("sim.true_heading") - Landing().true_course, 360);
        seen.largest_heading_off = std::max(seen.largest_heading_off, std::abs(off));
      };
      Event("GoAroundKey");
      Wait(kWatchedSeconds);
    } catch (const std::exception& failed) {
      ADD_FAILURE() << failed.what();
    }
    pilot().after_tick = nullptr;
    return seen;
  }
};

TEST_P(GoAroundAtRate, HoldsTheHeadingUntilLnavTakesOverAbove200Ft) {
  constexpr double kHeadingWithin = 5;
  const GoAround flight = GetParam();
  const GoneAround seen = FlyTheGoAround(flight);
  RecordProperty("lnav_after_s", Format("%.1f", seen.lnav_after_s));
  RecordProperty("lnav_at_ft", Format("%.0f", seen.lnav_at_ft));
  RecordProperty("heading_off", Format("%.1f", seen.largest_heading_off));
  EXPECT_LT(seen.largest_heading_off, kHeadingWithin);
  ASSERT_GE(seen.lnav_after_s, 0);
  EXPECT_LT(seen.lnav_after_s, flight.lnav_within_s);
  EXPECT_LT(seen.lnav_at_ft, flight.lnav_below_ft);
}

INSTANTIATE_TEST_SUITE_P(, GoAroundAtRate,
                         testing::Values(GoAround{300, 1, 5, 300}, GoAround{300, 16, 5, 300}, GoAround{200, 1, 16, 260},
                                         GoAround{200, 8, 16, 260}, GoAround{200, 16, 16, 260}),
                         [](const testing::TestParamInfo<GoAround>& info) {
                           return Format("From%.0fFtAt%gx", info.param.from_ft, info.param.rate);
                         });

// The arrival and the landing at the rate from the cruise on: the wings stay level on the localizer below 1500 ft as at
// real time, and the aircraft lands, its speedbrake comes out, and it stops on the runway.
class LandingAtRate : public CapturesAtRate, public testing::WithParamInterface<double> {};

TEST_P(LandingAtRate, StopsOnTheRunwayFromTheCruise) {
  constexpr double kApproachBelowFt = 1500;
  constexpr double kHalfRunwayWidthFt = 75;
  constexpr int kRolloutMode = 8;
  constexpr int kFramesToSpeedbrake = 2;
  const double rate = GetParam();
  double largest_bank = 0;
  bool rolled_out = false;
  std::optional<double> speedbrake_out_kt;
  int frames_to_speedbrake = 0;  // on the ground
  std::optional<LatLon> stopped_at;
  try {
    FlyToTheCruise();
    Set("sim.rate", rate);
    pilot().after_tick = [&] {
      if (!Get("sim.on_ground") && Get("sim.radio_altitude") < kApproachBelowFt) {
        largest_bank = std::max(largest_bank, std::abs(Get("sim.bank")));
      }
      rolled_out = rolled_out || Get("ap_lat_mode") == kRolloutMode;
      if (Get("sim.on_ground") && !speedbrake_out_kt) ++frames_to_speedbrake;
      if (Get("sim.speedbrake") == 1 && !speedbrake_out_kt) speedbrake_out_kt = Get("sim.airspeed");
      if (Get("sim.on_ground") && Get("sim.ground_speed") == 0 && !stopped_at) {
        stopped_at = LatLon{Get("sim.latitude"), Get("sim.longitude")};
      }
    };
    Run("include parts/seattle-portland-arrival.flight");
    WaitUntil([&] { return stopped_at.has_value(); }, 900);
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;

  RecordProperty("largest_bank_below_1500_ft", Format("%.2f", largest_bank));
  RecordProperty("touchdown_fpm", Format("%.0f", Get("sim.touchdown_rate")));
  EXPECT_EQ(Get("sim.rate"), rate);
  EXPECT_LT(largest_bank, kLargestBankOnTheLocalizer);
  EXPECT_LT(Get("sim.touchdown_rate"), kFirmestTouchdownFpm);
  EXPECT_TRUE(rolled_out);
  // The speedbrake comes out as the wheels touch, in the frame after at most, however long the frames.
  ASSERT_TRUE(speedbrake_out_kt);
  RecordProperty("speedbrake_out_kt", Format("%.0f", *speedbrake_out_kt));
  RecordProperty("frames_to_speedbrake", frames_to_speedbrake);
  EXPECT_LE(frames_to_speedbrake, kFramesToSpeedbrake);
  ASSERT_TRUE(stopped_at);
  const auto [along, right] = test::PlaceOnRunway(Landing(), *stopped_at);
  RecordProperty("stopped_ft_along", Format("%.0f", along));
  EXPECT_GT(along, 0);
  EXPECT_LT(along, Landing().length_ft);
  EXPECT_LT(std::abs(right), kHalfRunwayWidthFt);
}

INSTANTIATE_TEST_SUITE_P(, LandingAtRate, testing::Values(8.0, 16.0),
                         [](const testing::TestParamInfo<double>& info) { return Format("At%gx", info.param); });

// VNAV PTH from the top of descent through the slowing-down for the limit speed at 10000 ft, at real time and 16
// times faster: on the same straight legs the aircraft is at the same heights at the same simulated times, for the path
// law sums the deviation and takes its change over the simulated time that each of its runs covers.
TEST_F(CapturesAtRate, VnavPathAtSixteenTimesDescendsAsAtRealTime) {
  constexpr double kSampleSeconds = 20;
  constexpr double kStraightLegsSeconds = 520;  // from the cruise to the first turn of the arrival
  constexpr double kSameHeightWithinFt = 200;
  std::map<double, std::vector<double>> heights;
  for (const double rate : {1.0, 16.0}) {
    FlyToTheCruise();
    Set("sim.rate", rate);
    Run("event DialAltitude 2000");
    const double start = Get("sim.seconds");
    for (double sample = 0; sample <= kStraightLegsSeconds; sample += kSampleSeconds) {
      while (Get("sim.seconds") - start < sample) Frames(1);
      heights[rate].push_back(Get("sim.altitude"));
    }
  }
  double largest_ft = 0;
  for (size_t i = 0; i < heights[1].size(); ++i)
    largest_ft = std::max(largest_ft, std::abs(heights[16][i] - heights[1][i]));
  RecordProperty("largest_difference_ft", Format("%.0f", largest_ft));
  // The cruise before the top of descent lasts as long as the climb at 4x leaves it: 120 to 160 s of the stretch.
  EXPECT_GT(heights[1][0] - heights[1].back(), 7000) << "the sampled stretch is the descent";
  EXPECT_LT(largest_ft, kSameHeightWithinFt);
}

// Hands off from the cruise, 2000 ft selected and time 16 times faster: VNAV levels there, with the wings within the
// bank of real time all the way. The autothrottle must bring the thrust up at the level-off as fast as at real time,
// or the speed falls below the minimum and the envelope protection gives the height away.
TEST_F(CapturesAtRate, DescentAtSixteenTimesLevelsAtTheSelectedAltitude) {
  constexpr double kRate = 16;
  constexpr double kWatchedSeconds = 25 * 60;
  FlyToTheCruise();
  Set("sim.rate", kRate);
  Run("event DialAltitude 2000");
  double lowest_ft = Get("sim.altitude");
  double largest_bank = 0;
  const double start = Get("sim.seconds");
  while (Get("sim.seconds") - start < kWatchedSeconds) {
    Frames(1);
    lowest_ft = std::min(lowest_ft, Get("sim.altitude"));
    largest_bank = std::max(largest_bank, std::abs(Get("sim.bank")));
  }
  RecordProperty("lowest_ft", Format("%.0f", lowest_ft));
  RecordProperty("largest_bank", Format("%.1f", largest_bank));
  EXPECT_NEAR(lowest_ft, kSelectedFt, kLevelsWithinFt);
  EXPECT_NEAR(Get("sim.altitude"), kSelectedFt, kLevelsWithinFt);
  EXPECT_LT(largest_bank, kLargestBank);
}

}  // namespace
}  // namespace k40
