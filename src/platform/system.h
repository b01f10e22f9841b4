#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace k40 {

// The stack of each render thread, on every host. A module's functions take at most 64 kB of it each.
inline constexpr std::size_t kRenderThreadStackBytes = std::size_t{1} << 20;

// Destroying it stops the thread and waits for the pass in progress.
class RenderThread {
 public:
  virtual ~RenderThread() = default;
};

struct CrashReporting {
  std::string database;
  std::string application;
  std::string version;
  std::uint32_t flags = 0;
  std::string user_name;
  std::string user_email;
  std::string description;
};

class System {
 public:
  // In UTF-8, as are all paths of the modules: on Windows they become the system's wide names (support/native_path.h).
  virtual std::string RootFolder() = 0;
  virtual std::string UserDataFolder() = 0;  // empty when there is none

  // The computer's clock, in seconds since 1970 UTC. The aircraft's clock is among its tokens.
  virtual std::int64_t WallClock() = 0;
  // Evenly spread over 0..limit - 1.
  virtual int Random(int limit) = 0;

  // Runs `pass` again and again on a thread with kRenderThreadStackBytes of stack, resting in between for the seconds
  // that it returns.
  virtual std::unique_ptr<RenderThread> StartRenderThread(std::function<double()> pass) = 0;
  // Bytes that the whole process takes up; nothing where the host can't tell.
  virtual std::optional<double> MemoryInUse() { return std::nullopt; }
  virtual void SetFineTimerResolution(bool on) = 0;

  virtual void Log(std::string_view line) = 0;
  // An exception reached the module's edge.
  virtual void ReportFault(std::string_view what) = 0;
  virtual void StartCrashReporter(const CrashReporting& settings) = 0;

 protected:
  ~System() = default;
};

}  // namespace k40
