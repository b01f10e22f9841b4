#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "platform/system.h"

namespace k40::sim {

class HostSystem final : public System {
 public:
  struct Settings {
    std::string root;
    std::string user_data;
    bool real_time = false;       // real render threads, the real date and unforeseeable random numbers
    bool ticked_threads = false;  // without real time: render threads of their own, each making a pass a tick
    std::function<double()> simulated_clock;
  };

  explicit HostSystem(Settings settings);

  // Without real time, this runs each render pass once, in the order in which the threads were asked for. With
  // ticked threads, it waits until each thread has begun the pass of the last tick, and lets them begin the next.
  void StepRenderPasses();
  // With ticked threads, waits until each has finished the pass of the last tick, so that what one reads now is what a
  // stepped run would show.
  void AwaitRenderPasses();
  int fault_count() const { return fault_count_; }

  std::string RootFolder() override { return settings_.root; }
  std::string UserDataFolder() override { return settings_.user_data; }
  std::int64_t WallClock() override;
  int Random(int limit) override;
  std::unique_ptr<RenderThread> StartRenderThread(std::function<double()> pass) override;
  std::optional<double> MemoryInUse() override;
  void SetFineTimerResolution(bool on) override;
  void Log(std::string_view line) override;
  void ReportFault(std::string_view what) override;
  void StartCrashReporter(const CrashReporting& settings) override;

 private:
  class SteppedThread;
  class TickedThread;

  const Settings settings_;
  std::vector<SteppedThread*> stepped_;
  std::mutex tick_lock_;
  std::condition_variable_any tick_moved_;
  std::uint64_t tick_ = 0;  // guarded by tick_lock_, as is:
  std::vector<TickedThread*> ticked_;
  std::mutex random_lock_;
  std::mt19937 random_;
  std::atomic<int> fault_count_ = 0;
};

}  // namespace k40::sim
