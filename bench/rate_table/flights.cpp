/*
 * Flies one scripted trip from Seattle to Portland at many time rates and frame rates, with
 * pauses, rate changes and host slowdowns in some rows, and records how each flight went. The
 * table of rows is built once; Fly() plays the scenario's parts line by line for one row, while a
 * Watch called after each frame follows the phase of flight, fills in the result and starts the
 * row's disturbance when its moment comes. Write() and Read() turn a result into lines of text and
 * back, and must change together.
 */
#include "bench/rate_table/flights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fixture/folders.h"
#include "fixture/on_runway.h"
#include "fixture/rig.h"
#include "host/script/script.h"
#include "host/world/earth.h"
#include "platform/key_events.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::bench {
namespace {

// RealTime() needs the rate 1 here and 18 among the hosts.
constexpr double kRates[] = {0.25, 0.5, 1, 2, 4, 8, 16};
constexpr int kHosts[] = {18, 9, 6, 3, 1};
constexpr double kFastestRate = 16;
constexpr double kHalfRunwayWidthFt = 75;
constexpr int kGlideSlopeMode = 10;
constexpr int kFlareMode = 11;
constexpr double kLongestRolloutSeconds = 900;  // simulated, after the scenario's last line
constexpr double kPausingEachSecondFor = 120;   // simulated seconds
constexpr int kKeepingUp = 18;                  // frames a second

// 0.25 becomes "1/4x" and 16 becomes "16x".
std::string RateName(double rate) { return rate < 1 ? Format("1/%gx", 1 / rate) : Format("%gx", rate); }

std::vector<Flight> MakeFlights() {
  std::vector<Flight> flights;
  // The plain grid, 7 rates by 5 hosts, so 35 rows. Undisturbed() finds the partners of the later
  // rows here, so a disturbed row needs its rate and frame rate in both lists to have one.
  for (const double rate : kRates) {
    for (const int host : kHosts) flights.push_back({Format("%s, %d fps", RateName(rate).c_str(), host), rate, host});
  }
  struct Where {
    Moment moment;
    const char* name;
  };
  constexpr Where kPausedAt[] = {{Moment::FirstTurn, "in the first turn"}, {Moment::Cruise, "in the cruise"},
                                 {Moment::Descent, "in the descent"},      {Moment::GlideSlope, "at the G/S capture"},
                                 {Moment::At500Ft, "at 500 ft"},           {Moment::Flare, "in the flare"}};
  for (const double rate : {1.0, 4.0, 16.0}) {
    const std::string on = Format("%s, 18 fps, ", RateName(rate).c_str());
    for (const Where& where : kPausedAt) {
      flights.push_back({on + "paused frame " + where.name, rate, 18, Doing::PausedFrame, where.moment});
      flights.push_back({on + "10 s pause " + where.name, rate, 18, Doing::TenSecondPause, where.moment});
    }
    flights.push_back({on + "paused frame each second from the first turn", rate, 18, Doing::PauseEachSecond});
  }
  flights.push_back({"1x, 18 fps, minute's pause in the cruise", 1, 18, Doing::MinutePause, Moment::Cruise});
  const auto alternate = [&](double rate, double other, int every, Moment moment, const char* where) {
    flights.push_back(
        {Format("%s/%s every %d frames from %s, 18 fps", RateName(rate).c_str(), RateName(other).c_str(), every, where),
         rate, 18, Doing::AlternateRates, moment, other, every});
  };
  alternate(1, 16, 3, Moment::GlideSlope, "the G/S capture");
  alternate(1, 16, 9, Moment::GlideSlope, "the G/S capture");
  alternate(1, 4, 3, Moment::GlideSlope, "the G/S capture");
  alternate(1, 2, 3, Moment::GlideSlope, "the G/S capture");
  // The whole flight from the climb's first turn, through the cruise's turns and the descent to the flare.
  alternate(1, 16, 3, Moment::FirstTurn, "the first turn");
  alternate(1, 4, 3, Moment::FirstTurn, "the first turn");
  alternate(4, 16, 3, Moment::FirstTurn, "the first turn");
  alternate(1, 16, 3, Moment::Descent, "the descent");
  const auto press = [&](int host, int every, Moment moment, const char* where) {
    flights.push_back({Format("16x, %d fps, = pressed every %d frames from %s", host, every, where), kFastestRate, host,
                       Doing::PressToFastest, moment, 0, every});
  };
  press(3, 15, Moment::FirstTurn, "the first turn");
  press(1, 3, Moment::FirstTurn, "the first turn");
  press(3, 15, Moment::GlideSlope, "the G/S capture");
  press(1, 3, Moment::GlideSlope, "the G/S capture");
  // A host that slows down in flight, for good or for a few frames, at a fast rate set while it kept up.
  constexpr Where kSlowsAt[] = {{Moment::Climbing, "in the climb"},
                                {Moment::FirstTurn, "in the first turn"},
                                {Moment::Final1500, "on final at 1,500 ft"},
                                {Moment::Final700, "on final at 700 ft"}};
  for (const double rate : {4.0, 8.0, 16.0}) {
    for (const Where& where : kSlowsAt) {
      for (const int slow : {6, 3, 2, 1}) {
        flights.push_back({Format("%s, 18 fps, host to %d fps %s", RateName(rate).c_str(), slow, where.name), rate, 18,
                           Doing::HostSlows, where.moment, 0, 0, slow});
      }
      for (const int slow : {2, 1}) {
        for (const int frames : {1, 2, 3}) {
          // For a hiccup, `every` holds its length in frames, not an interval.
          flights.push_back({Format("%s, 18 fps, %d frame%s at %d fps %s", RateName(rate).c_str(), frames,
                                    frames == 1 ? "" : "s", slow, where.name),
                             rate, 18, Doing::Hiccup, where.moment, 0, frames, slow});
        }
      }
    }
  }
  return flights;
}

// Follows the flight after every frame, and does what the row's pilot or host does besides the scenario's lines.
class Watch {
 public:
  Watch(test::Rig& rig, const Flight& flight, Flown& flown) : rig_(rig), flight_(flight), flown_(flown) {
    const sim::Airport* airport = rig.simulator().aircraft.scenery().FindAirport("KPDX");
    // Without the airport or the runway the flight still runs, but places come out as a default
    // OnRunway and `landed` stays as it was.
    runway_ = airport ? airport->FindRunway("28L") : nullptr;
    asked_rate_ = flight.rate;
  }

  void AfterFrame() {
    // Follow comes first, so the frame that reaches the moment is also frame 0 of the disturbance.
    Follow();
    if (began_) Do(frames_begun_++);
  }

  // The touchdown is required too, since an aircraft that has not left yet also stands still.
  bool Stopped() { return flown_.touchdown && rig_.Get("sim.ground_speed") < 0.5; }

 private:
  OnRunway Place(LatLon here) const { return runway_ ? test::PlaceOnRunway(*runway_, here) : OnRunway{}; }

  void Follow() {
    const LatLon here{rig_.Get("sim.latitude"), rig_.Get("sim.longitude")};
    const bool on_ground = rig_.Get("sim.on_ground") != 0;
    const double radio_ft = rig_.Get("sim.radio_altitude");
    const double altitude_ft = rig_.Get("sim.altitude");
    const double seconds = rig_.Get("sim.seconds");
    const int vertical_mode = static_cast<int>(rig_.Get("ap_vert_mode"));
    // Nothing is followed or sampled until the parking brake is first released, which is also time
    // zero of the samples. Setting the brake again later changes nothing.
    if (!released_ && rig_.Get("sim.parking_brake") == 0) {
      released_ = true;
      released_at_ = seconds;
    }
    if (!released_) return;
    // The checks below read the phase, so it is brought up to date first.
    NextPhase(on_ground, radio_ft, altitude_ft, vertical_mode, seconds);
    // Only the first frame of the rollout is recorded, so a bounce cannot overwrite the touchdown.
    if (phase_ == Phase::Rollout && !flown_.touchdown) {
      flown_.touchdown_fpm = rig_.Get("sim.touchdown_rate");
      flown_.touchdown = Place(here);
      // Landed means between the runway's two ends and at most 75 ft from the centre line: 1,500
      // ft along and 80 ft to the right does not count.
      flown_.landed = runway_ && flown_.touchdown->along_ft >= 0 && flown_.touchdown->along_ft <= runway_->length_ft &&
                      std::abs(flown_.touchdown->right_ft) <= kHalfRunwayWidthFt;
    }
    if (phase_ >= Phase::Descent && !on_ground && radio_ft < 700 && !flown_.localizer_at_700_ft) {
      const OnRunway place = Place(here);
      // Only a place short of the threshold, by less than 5 NM, counts. Otherwise the value stays
      // unset and the next frame tries again, so low flight elsewhere is not taken for the final
      // approach.
      if (place.along_ft < 0 && place.along_ft > -5 * kFeetPerNm) flown_.localizer_at_700_ft = place.right_ft;
    }
    // Stays set once reached, so a condition that holds for a single frame is enough.
    if (!began_ && Reached(radio_ft, altitude_ft, seconds)) began_ = true;
    FollowTheRate();
    flown_.samples.push_back(
        {seconds - released_at_, here.lat, here.lon, altitude_ft, rig_.Get("sim.pitch"), rig_.Get("sim.bank"), phase_});
  }

  // Phases only move forward, at most one step a frame except for the jump to the rollout. That
  // test comes first, so ground contact ends any airborne phase, even when the flare mode was
  // never seen. The cruise starts above 18,900 ft and ends below 18,700 ft, so a small wobble in
  // altitude does not end it.
  void NextPhase(bool on_ground, double radio_ft, double altitude_ft, int vertical_mode, double seconds) {
    if (phase_ >= Phase::Climb && phase_ < Phase::Rollout && on_ground) {
      phase_ = Phase::Rollout;
    } else if (phase_ == Phase::Takeoff && !on_ground && radio_ft > 1500) {
      phase_ = Phase::Climb;
    } else if (phase_ == Phase::Climb && altitude_ft > 18900) {
      phase_ = Phase::Cruise;
      cruise_from_ = seconds;
    } else if (phase_ == Phase::Cruise && altitude_ft < 18700) {
      phase_ = Phase::Descent;
    } else if (phase_ == Phase::Descent && vertical_mode == kGlideSlopeMode) {
      phase_ = Phase::Approach;
    } else if (phase_ == Phase::Approach && vertical_mode == kFlareMode) {
      phase_ = Phase::Flare;
    }
  }

  bool Reached(double radio_ft, double altitude_ft, double seconds) {
    // Heights are tested together with the phase, because the climb passes through the same ones.
    // Comparisons with >= rely on the order of the Phase values, and still hold if a later phase
    // has already begun.
    switch (flight_.moment) {
      case Moment::FirstTurn: return phase_ == Phase::Climb && std::abs(rig_.Get("sim.bank")) > 5;
      case Moment::Cruise: return phase_ == Phase::Cruise && seconds - cruise_from_ >= 60;
      case Moment::Descent: return phase_ == Phase::Descent && altitude_ft < 15000;
      case Moment::GlideSlope: return phase_ >= Phase::Approach;
      case Moment::At500Ft: return phase_ >= Phase::Approach && radio_ft < 500;
      case Moment::Flare: return phase_ >= Phase::Flare;
      case Moment::Climbing: return phase_ == Phase::Climb && altitude_ft > 5000 && std::abs(rig_.Get("sim.bank")) < 2;
      case Moment::Final1500: return phase_ >= Phase::Approach && radio_ft < 1500;
      case Moment::Final700: return phase_ >= Phase::Approach && radio_ft < 700;
    }
    return false;
  }

  // Time brought back is a rate below the last one that the pilot asked for.
  void FollowTheRate() {
    const double rate = rig_.Get("sim.rate");
    if (Airborne()) {
      flown_.fastest_in_air = std::max(flown_.fastest_in_air, rate);
      // Zero means no rate seen yet; a plain minimum would stay at zero.
      flown_.slowest_in_air = flown_.slowest_in_air == 0 ? rate : std::min(flown_.slowest_in_air, rate);
    }
    // Counts frames from the end of a hiccup until the row's own rate is back. If the first three
    // frames are still slower and the fourth is not, the result is 3 / kTicksPerSecond; if the
    // first already matches, it is 0.
    if (kept_up_frames_ >= 0 && !flown_.rate_back_after_s) {
      if (rate == flight_.rate) {
        flown_.rate_back_after_s = double(kept_up_frames_) / kTicksPerSecond;
      } else {
        ++kept_up_frames_;
      }
    }
    // Each drop counts once, because the rate seen becomes the one to compare with. From 16 to 8
    // and later to 4 gives two times, brought back to 8, slowest 4; staying at 8 in between adds
    // nothing.
    if (rate < asked_rate_) {
      if (!flown_.brought_back_in) {
        flown_.brought_back_in = phase_;
        flown_.brought_back_to = rate;
      }
      flown_.slowest = flown_.slowest == 0 ? rate : std::min(flown_.slowest, rate);
      ++flown_.times_brought_back;
    }
    asked_rate_ = rate;
  }

  bool Airborne() const { return phase_ >= Phase::Climb && phase_ < Phase::Rollout; }

  // Both are set together, or a deliberate change from 16 to 1 would be counted as time brought
  // back.
  void SetRate(double rate) {
    rig_.Set("sim.rate", rate);
    asked_rate_ = rate;
  }

  // The frame numbered from the one on which the moment came.
  void Do(int frame) {
    // At 18 frames a second this is every 18th frame. The floor of 2 leaves a frame without a new
    // pause in between, even at one frame a second.
    const int real_second = std::max(2, flight_.frames_per_second);
    switch (flight_.doing) {
      case Doing::Nothing: return;
      case Doing::PausedFrame:
        if (frame == 0) rig_.PauseFor(1);
        return;
      case Doing::TenSecondPause:
        // Pauses are counted in frames: 10 s at 18 frames a second is 180.
        if (frame == 0) rig_.PauseFor(10 * flight_.frames_per_second);
        return;
      case Doing::MinutePause:
        if (frame == 0) rig_.PauseFor(60 * flight_.frames_per_second);
        return;
      case Doing::PauseEachSecond:
        if (frame == 0) pausing_from_ = rig_.Get("sim.seconds");
        // The limit is in simulated seconds, so at 16x the pauses end after far fewer frames than
        // at 1x.
        if (frame % real_second == 0 && rig_.Get("sim.seconds") - pausing_from_ < kPausingEachSecondFor)
          rig_.PauseFor(1);
        return;
      case Doing::AlternateRates:
        // Frame 0 starts with the other rate. With `every` at 3, frames 0 to 2 have the other
        // rate, 3 to 5 the row's own, and so on until the rollout, which keeps the last one set.
        if (frame % flight_.every == 0 && phase_ < Phase::Rollout)
          SetRate(frame / flight_.every % 2 == 0 ? flight_.other_rate : flight_.rate);
        return;
      case Doing::PressToFastest:
        if (frame % flight_.every != 0 || phase_ == Phase::Rollout) return;
        // One press for each doubling still missing: two from 4x, none at 16x. The rate is read
        // only once, before the first press.
        for (double rate = rig_.Get("sim.rate"); rate < kFastestRate; rate *= 2)
          rig_.simulator().events.PilotKey(KeyEvent::TimeFaster, 0);
        // The pilot has now asked for the fastest rate, so anything lower on the next frame counts
        // as brought back.
        asked_rate_ = kFastestRate;
        return;
      case Doing::HostSlows:
        if (frame == 0) rig_.simulator().SetFramesPerSecond(flight_.slow_frames);
        return;
      case Doing::Hiccup:
        if (frame == 0) rig_.simulator().SetFramesPerSecond(flight_.slow_frames);
        // Slowed after frame 0 and restored after frame `every`, so exactly that many frames run
        // slowly. Zero then starts the count in FollowTheRate().
        if (frame == flight_.every) {
          rig_.simulator().SetFramesPerSecond(kKeepingUp);
          kept_up_frames_ = 0;
        }
        return;
    }
  }

  test::Rig& rig_;
  // The row, the rig and the result are held by reference and must outlive the Watch.
  const Flight& flight_;
  Flown& flown_;
  const sim::Runway* runway_ = nullptr;
  Phase phase_ = Phase::Takeoff;
  bool released_ = false;
  double released_at_ = 0;
  double cruise_from_ = 0;
  double pausing_from_ = 0;
  bool began_ = false;
  int frames_begun_ = 0;
  double asked_rate_ = 0;
  int kept_up_frames_ = -1;  // since a hiccup ended, at a tick each; -1 before
};

// The lines of a part of the scenario, with those of the parts that it includes in their place.
void FlyPart(test::Rig& rig, const std::string& name, Flown& flown) {
  const std::string path = test::SourceFolder() + "/scenarios/parts/" + name;
  // The lines are views into this text, so it has to live through the loop.
  const std::string text = ReadFile(path, kMegabyte).value_or("");
  int number = 0;
  for (const std::string_view line : SplitLines(text)) {
    ++number;
    const std::string_view words = Trim(line);
    if (words.empty() || words.starts_with('#')) continue;
    if (words.starts_with("include ")) {
      // The included part counts its own lines, so a failure names the part and the line where it
      // happened.
      FlyPart(rig, std::string(Trim(words.substr(8))), flown);
      continue;
    }
    try {
      rig.Run(words);
    } catch (const sim::FailedExpectation& failed) {
      // A failed expectation does not end the flight: the later lines still run and are still
      // recorded, but only the first failure is kept.
      if (!flown.first_failure.empty()) continue;
      const std::string what = failed.what();
      const size_t wanted = what.find("wanted");
      // The message is cut to start at "wanted", or kept whole if that word is not in it.
      flown.first_failure =
          Format("%s:%d: %s", name.c_str(), number, what.substr(wanted == std::string::npos ? 0 : wanted).c_str());
    }
  }
}

}  // namespace

const char* PhaseName(Phase phase) {
  // In the order of the Phase values, which index it.
  constexpr const char* kNames[] = {"takeoff", "climb", "cruise", "descent", "approach", "flare", "rollout"};
  return kNames[static_cast<int>(phase)];
}

const std::vector<Flight>& Flights() {
  // Built on the first call and never changed, so pointers and references to its rows stay valid.
  static const std::vector<Flight> flights = MakeFlights();
  return flights;
}

// The plain row with the same rate and frame rate, against which a disturbed one can be compared:
// "4x, 18 fps, paused frame in the cruise" gives "4x, 18 fps". Null for a plain row, or if the
// table has no match. For alternating rates, the row's own rate decides, not the other one.
const Flight* Undisturbed(const Flight& flight) {
  if (flight.doing == Doing::Nothing) return nullptr;
  for (const Flight& plain : Flights()) {
    if (plain.doing == Doing::Nothing && plain.rate == flight.rate &&
        plain.frames_per_second == flight.frames_per_second)
      return &plain;
  }
  return nullptr;
}

const Flight& RealTime() {
  // The plain grid comes first in the table, so this finds its undisturbed row. The result is used
  // unchecked, so that row must exist.
  return *std::ranges::find_if(Flights(), [](const Flight& f) { return f.rate == 1 && f.frames_per_second == 18; });
}

Flown Fly(const Flight& flight) {
  Flown flown;
  test::Rig rig;
  rig.StartCold();
  rig.Set("sim.frozen", 0);
  // Played before the row's frame rate and time rate are set and before the Watch is attached, so
  // neither the disturbance nor the samples touch the preparation. A failed expectation here is
  // not caught, unlike in the parts flown below.
  rig.Run("include parts/seattle-portland-preparation.flight");
  rig.simulator().SetFramesPerSecond(flight.frames_per_second);
  rig.Set("sim.rate", flight.rate);
  Watch watch(rig, flight, flown);
  rig.pilot().after_tick = [&] { watch.AfterFrame(); };
  for (const char* part : {"seattle-portland-climb.flight", "seattle-portland-arrival.flight",
                           "localizer-wings-level.flight", "autoland.flight"}) {
    FlyPart(rig, part, flown);
  }
  // The rollout gets its own time limit, counted from the last line, so that an aircraft that
  // never touches down or stops cannot keep the loop running.
  const double last_line_at = rig.Get("sim.seconds");
  while (!watch.Stopped() && rig.Get("sim.seconds") - last_line_at < kLongestRolloutSeconds) rig.Frames(1);
  // The callback refers to the local Watch, which is destroyed before the rig.
  rig.pilot().after_tick = nullptr;
  return flown;
}

// One line an item, with its name first. A value that was never set gets no line, so Read() leaves
// it unset as well. With %.17g a double reads back exactly, while the samples' positions and
// attitudes are rounded. The failure text must not contain a line break, since Read() takes a line
// at a time.
std::string Flown::Write() const {
  std::string text;
  if (touchdown_fpm) text += Format("sink %.17g\n", *touchdown_fpm);
  if (touchdown) text += Format("touchdown %.17g %.17g %d\n", touchdown->along_ft, touchdown->right_ft, landed);
  if (localizer_at_700_ft) text += Format("localizer %.17g\n", *localizer_at_700_ft);
  if (brought_back_in)
    text += Format("back %d %.17g %.17g %d\n", static_cast<int>(*brought_back_in), brought_back_to, slowest,
                   times_brought_back);
  text += Format("air %.17g %.17g\n", fastest_in_air, slowest_in_air);
  if (rate_back_after_s) text += Format("rate_back %.17g\n", *rate_back_after_s);
  if (!first_failure.empty()) text += "failure " + first_failure + "\n";
  for (const Sample& s : samples) {
    text += Format("s %.17g %.12f %.12f %.6f %.6f %.6f %d\n", s.seconds, s.latitude, s.longitude, s.altitude_ft,
                   s.pitch, s.bank, static_cast<int>(s.phase));
  }
  return text;
}

Flown Flown::Read(const std::string& text) {
  Flown flown;
  for (const std::string_view view : SplitLines(text)) {
    const std::string line(view);
    double a = 0, b = 0, c = 0;
    int n = 0, times = 0;
    Sample s{};
    // The space keeps a "sink" line from being taken for a sample.
    if (line.starts_with("s ")) {
      std::sscanf(line.c_str(), "s %lf %lf %lf %lf %lf %lf %d", &s.seconds, &s.latitude, &s.longitude, &s.altitude_ft,
                  &s.pitch, &s.bank, &n);
      // Phases are stored as numbers, so reordering them changes the meaning of text already
      // written.
      s.phase = static_cast<Phase>(n);
      flown.samples.push_back(s);
    } else if (std::sscanf(line.c_str(), "sink %lf", &a) == 1) {
      flown.touchdown_fpm = a;
    } else if (std::sscanf(line.c_str(), "touchdown %lf %lf %d", &a, &b, &n) == 3) {
      flown.touchdown = OnRunway{a, b};
      flown.landed = n != 0;
    } else if (std::sscanf(line.c_str(), "localizer %lf", &a) == 1) {
      flown.localizer_at_700_ft = a;
    } else if (std::sscanf(line.c_str(), "back %d %lf %lf %d", &n, &b, &c, &times) == 4) {
      flown.brought_back_in = static_cast<Phase>(n);
      flown.brought_back_to = b;
      flown.slowest = c;
      flown.times_brought_back = times;
    } else if (std::sscanf(line.c_str(), "air %lf %lf", &a, &b) == 2) {
      flown.fastest_in_air = a;
      flown.slowest_in_air = b;
    } else if (std::sscanf(line.c_str(), "rate_back %lf", &a) == 1) {
      flown.rate_back_after_s = a;
    } else if (line.starts_with("failure ")) {
      flown.first_failure = line.substr(8);
    }
  }
  return flown;
}

}  // namespace k40::bench
