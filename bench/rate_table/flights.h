#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fixture/on_runway.h"

namespace k40::bench {

// Where a flight is along the route, each phase begun once, in this order.
enum class Phase { Takeoff, Climb, Cruise, Descent, Approach, Flare, Rollout };
const char* PhaseName(Phase phase);

// The moment at which a flight's pilot or host begins to do something: the first frame on which it holds.
enum class Moment {
  FirstTurn,   // above 1,500 ft in the climb, banked more than 5 degrees
  Cruise,      // a simulated minute after reaching FL190
  Descent,     // below 15,000 ft in the descent
  GlideSlope,  // the glide slope captured
  At500Ft,     // radio altitude 500 ft on the approach
  Flare,       // FLARE engaged
  Climbing,    // wings level in the climb, past 5,000 ft
  Final1500,   // on the glide slope, below 1,500 ft radio altitude
  Final700,    // on the glide slope, below 700 ft radio altitude
};

// What is done from that moment on.
enum class Doing {
  Nothing,
  // The host pauses, and the pilot waits for it to go on: what the scenario does comes at the same simulated time as
  // without the pause.
  PausedFrame,      // one frame
  TenSecondPause,   // ten real seconds
  MinutePause,      // a real minute
  PauseEachSecond,  // one frame every real second, for two simulated minutes
  AlternateRates,   // `rate` and `other_rate` in turn, each for `every` frames, to the touchdown
  PressToFastest,   // every `every` frames the pilot presses the key that doubles the rate until it is 16x
  HostSlows,        // the host draws `slow_frames` a second from then on
  Hiccup,           // the host draws `every` frames at `slow_frames` a second, then keeps up again
};

// A row of the table: the scenario's route flown at a rate of time on a host drawing so many frames a second.
struct Flight {
  std::string name;
  double rate;
  int frames_per_second;
  Doing doing = Doing::Nothing;
  Moment moment = Moment::FirstTurn;
  double other_rate = 0;
  int every = 0;
  int slow_frames = 0;
};

// All the rows, the undisturbed ones first.
const std::vector<Flight>& Flights();
// The row flown at the same rate and frame rate with nothing done, or null for such a row itself.
const Flight* Undisturbed(const Flight& flight);
const Flight& RealTime();  // 1x on a host that keeps up

// A frame of the flight, from the brake release to a standstill. Paused frames are left out.
struct Sample {
  double seconds;  // simulated, from the brake release
  double latitude, longitude, altitude_ft, pitch, bank;
  Phase phase;
};

// Feet beyond the threshold of 28L along its course, and right of its centreline.
using OnRunway = test::OnRunway;

struct Flown {
  std::vector<Sample> samples;
  std::optional<double> touchdown_fpm;
  std::optional<OnRunway> touchdown;
  bool landed = false;                        // the first contact on 28L
  std::optional<double> localizer_at_700_ft;  // right of the centreline extended, as the radio altitude passed 700 ft
  // Where time was first brought back and to what rate, and the slowest rate it was brought back to.
  std::optional<Phase> brought_back_in;
  double brought_back_to = 0;
  double slowest = 0;
  int times_brought_back = 0;
  // The fastest and the slowest rate at which the aircraft flew in the air: what a row's name may claim.
  double fastest_in_air = 0;
  double slowest_in_air = 0;
  // Real seconds from the end of a hiccup to the rate being the row's again; none when it never was.
  std::optional<double> rate_back_after_s;
  std::string first_failure;  // the scenario's first line that did not hold; the flight goes on past it

  std::string Write() const;
  static Flown Read(const std::string& text);
};

// Flies the scenario's lines in order. A line that fails is noted and the pilot goes on to the next, as a pilot would,
// so that every flight ends on the ground.
Flown Fly(const Flight& flight);

}  // namespace k40::bench
