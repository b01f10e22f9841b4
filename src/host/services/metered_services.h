#pragma once

#include <cstdint>
#include <memory>

#include "platform/host.h"

namespace k40::sim {

// How much of the modules' share of a tick is spent inside the simulator's services: the aircraft's values, the
// named variables, the terrain and the weather radar. On a real host that time is the host's, so a benchmark gives it
// apart from the modules' own. The modules hold their state lock while they are served, so every call counted comes
// from the simulation thread.
class HostCallMeter {
 public:
  void BeginTick();
  void EndTick();

  // Of the last tick: the share of its time spent in those services, and how many calls were made.
  double share() const { return tick_cycles_ ? static_cast<double>(inside_) / static_cast<double>(tick_cycles_) : 0; }
  int calls() const { return calls_; }

  // Around each call; a call made back into the modules from within one is left out by Pause and Resume.
  void Enter() {
    if (!active_) return;
    ++calls_;
    Resume();
  }
  void Leave() { Pause(); }
  void Pause() {
    if (active_ && --depth_ == 0) inside_ += Cycles() - entered_;
  }
  void Resume() {
    if (active_ && depth_++ == 0) entered_ = Cycles();
  }

  static std::uint64_t Cycles();

 private:
  bool active_ = false;
  int depth_ = 0;
  int calls_ = 0;
  std::uint64_t entered_ = 0;
  std::uint64_t inside_ = 0;
  std::uint64_t tick_start_ = 0;
  std::uint64_t tick_cycles_ = 0;
};

// A metered stand-in for each of those services of `host`, which must outlive it. They stand before the services
// only between Install and Remove, so that a tick that is not metered pays nothing for them.
class MeteredServices {
 public:
  MeteredServices(Host& host, HostCallMeter& meter);
  ~MeteredServices();

  void Install();
  void Remove();

 private:
  struct Wrappers;
  Host& host_;
  Host plain_;  // the services as they were
  std::unique_ptr<Wrappers> wrappers_;
};

}  // namespace k40::sim
