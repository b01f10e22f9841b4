#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/units.h"

namespace k40::bench {

// A stretch of flying, or of the aircraft held still with its systems running, flown the same way at every rate: what
// comes before it is flown at real time on a host that keeps up, so that every rate starts it from the same aircraft.
struct Run {
  const char* name;
  const char* doing;   // what is flown, for the report
  bool cold;           // from cold and dark, or powered with the engines running
  const char* before;  // script lines at real time
  const char* during;  // script lines at the rate, sampled
  bool short_flight;   // one of the runs that CI flies
  // Whether the run times an input that the modules act on at their step: real time is then flown once for each
  // host's delay (see Host::InputDelayTicks), and otherwise once for every host.
  bool TimesInputsForTheStep() const;
};
const std::vector<Run>& Runs();

// A host: the rate of time, and the frames it draws a real second.
struct Host {
  double rate;
  int frames_per_second;
  std::string Name() const;
  double FrameSeconds() const { return rate / frames_per_second; }  // simulated
  int FrameTicks() const { return static_cast<int>(rate * kTicksPerSecond / frames_per_second + 0.5); }
  // How many ticks after its moment real time gives the pilot's timed input, to be compared with this host. The host
  // hands an input to the modules' handlers before it flies its next frame, and the modules' step sees it at that
  // frame's end: one tick after the moment at real time, a whole frame after it here. Given this much later, the input
  // reaches real time's step on the same tick as this host's.
  int InputDelayTicks() const { return FrameTicks() - 1; }
  // How many ticks later real time begins the run to show what the aircraft itself does on this host: a frame of this
  // host puts each of the run's moments up to a frame less one tick from where real time puts it, and real time begun
  // so much later shows how far the flight moves for that alone, before any module is to blame. Its first tick, the
  // middle of its frame and its last; none for real time itself.
  std::vector<int> LaterStartTicks() const;
};
const std::vector<Host>& Hosts();  // 1x on a host that keeps up first

// The first simulated moment, from the run's start on, at or after `seconds` at which every host's frame ends.
double MomentEveryHostReaches(double seconds);
// When a flight gives the input that its run writes "at SECONDS": at that moment, or `delay_ticks` after it. An input
// that the modules pass on to the aircraft from their handlers ("at SECONDS straight ...") reaches the aircraft at the
// moment on every host, and is given then whatever the delay.
double InputMoment(double seconds, bool straight, int delay_ticks);

// What the modules published and drew at a simulated moment of the run.
struct Sample {
  double seconds;              // simulated, since the run began
  std::vector<double> values;  // by the number of the name, NaN where it was not published
  std::vector<int> texts;      // the numbers of the texts drawn, sorted
};

struct Flown {
  std::vector<std::string> names;  // of the named variables and of the aircraft's own values ("sim.")
  std::vector<std::string> texts;  // "GAUGE | TEXT | COLOUR", the digits of the text written as #
  std::vector<Sample> samples;
  // The simulated second, since the run began, at which the pilot began each click, key, entry or switch of the run:
  // one takes a few frames, which are longer at a higher rate, and comes when the aircraft is where the pilot waits
  // for it, so that what follows each is compared from the moment it is done. An input given "at" a moment counts from
  // that moment, also where real time gives it late to meet a host's step: the aircraft does not have it before then.
  std::vector<double> lines_begun;
  std::string failure;  // the run's first line that did not hold, or what went wrong

  std::string Write() const;
  static Flown Read(const std::string& text);
};

// Flies the run on the host and samples it on every frame: at real time a text drawn for a few frames is seen too.
// The run's timed inputs that wait on the modules' step are given `delay_ticks` after their moments; the run begins
// `later_ticks` after what comes before it, its moments counted from there.
Flown Fly(const Run& run, const Host& host, int delay_ticks = 0, int later_ticks = 0);

}  // namespace k40::bench
