#pragma once

#include <string>

#include "platform/system.h"

namespace k40 {

// A host that offers nothing but its root folder, which is all that the navigation database asks for.
class RootOnlyHost : private System {
 public:
  explicit RootOnlyHost(std::string root) : root_(std::move(root)) { host = &services_; }
  ~RootOnlyHost() { host = nullptr; }

  std::string RootFolder() override { return root_; }

 private:
  std::string UserDataFolder() override { return {}; }
  std::int64_t WallClock() override { return 0; }
  int Random(int) override { return 0; }
  std::unique_ptr<RenderThread> StartRenderThread(std::function<double()>) override { return nullptr; }
  void SetFineTimerResolution(bool) override {}
  void Log(std::string_view) override {}
  void ReportFault(std::string_view) override {}
  void StartCrashReporter(const CrashReporting&) override {}

  std::string root_;
  Host services_{.system = this};
};

}  // namespace k40
