#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/simulator.h"

namespace k40::sim {

// How long to wait for something: simulated seconds, which pass at the rate of time, then real seconds of the host's
// clock, which the displays and voices keep. At 16x a real second is sixteen simulated ones.
struct Patience {
  double simulated_s = 0;
  double real_s = 0;
};

// What a pilot can do and see: the verbs of scripts and tests. Unknown names throw UsageError. Texts are UTF-8 or
// Latin-1 going in, and Latin-1 coming out.
class Pilot {
 public:
  explicit Pilot(Simulator& simulator) : simulator_(simulator) {}

  // Called after each tick, so that a window can follow a script.
  std::function<void()> after_tick;

  void Frames(int count);
  void Wait(double seconds);
  // Runs until the condition holds, for this long at most.
  bool WaitUntil(const std::function<bool()>& condition, double seconds) {
    return WaitUntil(condition, Patience{seconds});
  }
  bool WaitUntil(const std::function<bool()>& condition, Patience patience);

  // These run the frames that they need to take effect.
  void Click(std::string_view gauge, Point at, MouseFlags button = mouse::kLeftClick);
  void Drag(std::string_view gauge, Point from, Point to);
  void PressCduKey(Side side, std::string_view word);  // types the word when it is no key's name
  void TypeOnCdu(Side side, std::string_view text);
  void PressPcKey(int key);
  void Event(std::string_view name_or_number, int value = 0);

  // A named variable, or "sim.NAME".
  void Set(std::string_view name, double value);
  double Get(std::string_view name);
  // Whether the value is a `sim.` one, or a named variable that a module, the cockpit or a `set` has used.
  bool Knows(std::string_view name);

  PlacedGauge& GaugeNamed(std::string_view name);
  std::vector<DrawnText> Texts(std::string_view gauge);
  bool Shows(std::string_view gauge, std::string_view text);
  bool Heard(std::string_view part_of_name);
  Image Picture(std::string_view gauge_or_deck);
  void Shot(std::string_view gauge_or_deck, const std::string& file);

 private:
  double RealSecondsPerFrame() const;

  Simulator& simulator_;
};

}  // namespace k40::sim
