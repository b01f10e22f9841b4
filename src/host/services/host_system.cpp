/*
 * Provides the clock, random numbers, logging and render threads, either in real time or
 * repeatably. In real time a FreeThread paces itself by the rest its pass asks for. Otherwise
 * StepRenderPasses sets the pace: it runs a SteppedThread's pass on the caller's thread, and
 * releases each TickedThread to make one on its own. Stepped and ticked threads enter themselves
 * in lists of the HostSystem and leave them on destruction, so it must outlive them.
 */
#include "host/services/host_system.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "host/services/operating_system.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr unsigned kRepeatableSeed = 40;
constexpr int kFaultsPrinted = 20;

class FreeThread final : public RenderThread {
 public:
  // The thread uses the lock, the condition and the flag as soon as it starts, so these have to be
  // declared before thread_.
  explicit FreeThread(std::function<double()> pass)
      : thread_([this, pass = std::move(pass)] {
          std::unique_lock lock(lock_);
          while (!stopping_) {
            // Let go during the pass, so that the destructor can set stopping_ meanwhile. The wait
            // below checks the flag before it sleeps, so a notification sent during the pass is
            // not missed.
            lock.unlock();
            // The pass returns seconds: 0.05 rests for 50 ms, unless the destructor cuts it short.
            const std::chrono::duration<double> rest(pass());
            lock.lock();
            woken_.wait_for(lock, rest, [this] { return stopping_; });
          }
        }) {}
  ~FreeThread() override {
    {
      const std::scoped_lock lock(lock_);
      stopping_ = true;
    }
    woken_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable woken_;
  bool stopping_ = false;  // guarded by the lock
  StackedThread thread_;   // last, so that it ends before the rest goes
};

void PrintLine(const char* prefix, std::string_view line) {
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

// Has no thread of its own, and the rest that its pass asks for is ignored.
class HostSystem::SteppedThread final : public RenderThread {
 public:
  SteppedThread(std::vector<SteppedThread*>& all, std::function<double()> pass) : pass(std::move(pass)), all_(all) {
    all_.push_back(this);
  }
  ~SteppedThread() override { std::erase(all_, this); }

  const std::function<double()> pass;

 private:
  std::vector<SteppedThread*>& all_;
};

// Runs free of the simulation thread, as a window's does, but keeps pace with the ticks, so that a headless script
// still sees each key taken and each page drawn in the frames that it allows.
class HostSystem::TickedThread final : public RenderThread {
 public:
  TickedThread(HostSystem& system, std::function<double()> pass) : system_(system) {
    {
      const std::scoped_lock lock(system_.tick_lock_);
      // Counts as up to date from the start: a thread made at tick 7 makes its first pass at tick
      // 8, and nobody waits for it over tick 7.
      begun_ = finished_ = system_.tick_;
      system_.ticked_.push_back(this);
    }
    thread_.emplace([this, pass = std::move(pass)] {
      while (AwaitTick()) {
        pass();
        Finish();
      }
    });
  }
  ~TickedThread() override {
    {
      const std::scoped_lock lock(system_.tick_lock_);
      stopping_ = true;
      system_.tick_moved_.notify_all();
    }
    // The tick lock must be free here, because a pass under way takes it in Finish before the
    // thread can end.
    thread_.reset();
    const std::scoped_lock lock(system_.tick_lock_);
    std::erase(system_.ticked_, this);
    // Whoever waits for all the threads must look again, now that this one is off the list.
    system_.tick_moved_.notify_all();
  }

  bool HasBegun(std::uint64_t tick) const { return begun_ >= tick; }
  bool HasFinished(std::uint64_t tick) const { return finished_ >= tick; }

 private:
  bool AwaitTick() {
    std::unique_lock lock(system_.tick_lock_);
    system_.tick_moved_.wait(lock, [this] { return stopping_ || system_.tick_ > begun_; });
    if (stopping_) return false;
    begun_ = system_.tick_;
    system_.tick_moved_.notify_all();
    return true;
  }

  void Finish() {
    const std::scoped_lock lock(system_.tick_lock_);
    finished_ = begun_;
    system_.tick_moved_.notify_all();
  }

  HostSystem& system_;
  // The ticks whose passes were begun and finished last; guarded by the system's tick lock.
  std::uint64_t begun_ = 0;
  std::uint64_t finished_ = 0;
  bool stopping_ = false;  // so is this
  std::optional<StackedThread> thread_;
};

// The seed reads settings_, which therefore has to be declared before random_.
HostSystem::HostSystem(Settings settings)
    : settings_(std::move(settings)), random_(settings_.real_time ? std::random_device()() : kRepeatableSeed) {}

void HostSystem::StepRenderPasses() {
  for (const SteppedThread* thread : stepped_) thread->pass();
  std::unique_lock lock(tick_lock_);
  // From tick 5, this waits until each thread has begun pass 5 and then moves to 6. A slow pass
  // may overlap the simulation, but cannot fall more than one tick behind. With no ticked threads
  // the wait ends at once.
  tick_moved_.wait(
      lock, [this] { return std::ranges::all_of(ticked_, [&](auto* thread) { return thread->HasBegun(tick_); }); });
  ++tick_;
  tick_moved_.notify_all();
}

void HostSystem::AwaitRenderPasses() {
  std::unique_lock lock(tick_lock_);
  tick_moved_.wait(
      lock, [this] { return std::ranges::all_of(ticked_, [&](auto* thread) { return thread->HasFinished(tick_); }); });
}

std::int64_t HostSystem::WallClock() {
  // Without real time, simulated_clock must be set, as calling an empty std::function throws.
  return settings_.real_time ? std::time(nullptr) : Truncate<std::int64_t>(settings_.simulated_clock());
}

int HostSystem::Random(int limit) {
  const std::scoped_lock lock(random_lock_);
  // A limit of 6 gives 0 to 5. A limit of 0 or less gives 0 and draws nothing, so the sequence
  // does not move on.
  return limit > 0 ? static_cast<int>(random_() % limit) : 0;
}

std::unique_ptr<RenderThread> HostSystem::StartRenderThread(std::function<double()> pass) {
  if (settings_.real_time) return std::make_unique<FreeThread>(std::move(pass));
  if (settings_.ticked_threads) return std::make_unique<TickedThread>(*this, std::move(pass));
  return std::make_unique<SteppedThread>(stepped_, std::move(pass));
}

// A repeatable run must not depend on it.
std::optional<double> HostSystem::MemoryInUse() {
  if (!settings_.real_time) return std::nullopt;
  return ResidentBytes();
}

void HostSystem::SetFineTimerResolution(bool on) { Log(on ? "fine timer resolution on" : "fine timer resolution off"); }

void HostSystem::StartCrashReporter(const CrashReporting& settings) {
  Log("crash reporter asked for by " + settings.application + " " + settings.version);
}

void HostSystem::Log(std::string_view line) {
  // Looked up at the first call only; setting the variable later has no effect.
  static const bool verbose = std::getenv("K40_LOG") != nullptr;
  if (verbose) PrintLine("log: ", line);
}

void HostSystem::ReportFault(std::string_view what) {
  // Faults beyond the printed ones still count towards fault_count.
  if (++fault_count_ <= kFaultsPrinted) PrintLine("module fault: ", what);
}

}  // namespace k40::sim
