#pragma once

#include <functional>
#include <mutex>
#include <string_view>

#include "platform/gauge.h"

namespace k40 {

// Every way into a module leads through its edge, which holds the one state lock and lets no exception out.
class ModuleEdge {
 public:
  // `where` names the entry in the fault report. It may be entered again from inside.
  void Enter(std::string_view where, const std::function<void()>& work);

  // Holds the state lock for the whole of a host's work, which calls the module's callbacks.
  void Hold(void (*work)(void* context), void* context);

  // The same gauge, with each of its callbacks entering through this edge. A gauge with a surface takes its services
  // without the lock, because it must be able to wait for its render thread: it enters by itself where it needs to.
  Gauge Guard(Gauge gauge);

 private:
  std::recursive_mutex state_lock_;
};

}  // namespace k40
