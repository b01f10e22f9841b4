/*
 * Serialises work on a module's state with one recursive lock and turns exceptions from guarded
 * entries into fault reports. Guard wraps a gauge's callbacks so that they arrive through Enter,
 * while render passes use EnterToDraw. Under the lock, depth_, drawing_ and holds_ record what is
 * running, and GiveWay consults them before a pass lends the lock to a thread that TakeLock has
 * counted.
 */
#include "support/module_edge.h"

#include <exception>

#include "platform/system.h"

namespace k40 {
namespace {

void CatchFaults(std::string_view where, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    host->system->ReportFault(std::string(where) + ": " + fault.what());
  } catch (...) {
    host->system->ReportFault(std::string(where) + ": unknown exception");
  }
}

template <typename... Arguments>
void GuardCallback(ModuleEdge& edge, const std::string& where, std::function<void(Arguments...)>& callback) {
  if (!callback) return;
  // The edge is captured by reference, so it must outlive the guarded gauge.
  callback = [&edge, where, inner = std::move(callback)](Arguments... arguments) {
    const auto call = [&] { inner(arguments...); };
    edge.Enter(where, std::cref(call));
  };
}

void GuardMouseRects(ModuleEdge& edge, const std::string& where, std::vector<MouseRect>& rects) {
  for (MouseRect& rect : rects) {
    GuardCallback(edge, where, rect.handler);
    GuardMouseRects(edge, where, rect.children);
  }
}

}  // namespace

void ModuleEdge::TakeLock() {
  if (state_lock_.try_lock()) return;
  ++waiting_;
  state_lock_.lock();
  // Counted down with the lock already held, so a pass that holds it and sees waiting_ above 0
  // knows of a thread still to be admitted.
  --waiting_;
  {
    const std::scoped_lock lock(admitted_lock_);
    ++admitted_;
  }
  admitted_moved_.notify_all();
}

void ModuleEdge::Enter(std::string_view where, const std::function<void()>& work) {
  TakeLock();
  const std::scoped_lock lock(std::adopt_lock, state_lock_);
  ++changes_;
  ++depth_;
  CatchFaults(where, work);
  --depth_;
  ++changes_;  // and what it left behind
}

void ModuleEdge::EnterToDraw(std::string_view where, const std::function<void()>& work) {
  const std::scoped_lock lock(state_lock_);
  ++depth_;
  ++drawing_;
  CatchFaults(where, work);
  --drawing_;
  --depth_;
}

// The pass's own count of entries is put aside while it waits, so that whoever enters meanwhile, another pass too,
// finds the module as no pass had entered it.
void ModuleEdge::GiveWay() {
  // state_lock_ is recursive, so the single unlock below frees it only for a pass that holds it
  // once.
  if (waiting_ == 0 || drawing_ != 1 || depth_ != 1 || holds_ != 0) return;
  std::unique_lock admitted(admitted_lock_);
  // Read while state_lock_ is still held, so that an admission right after the unlock is not
  // missed.
  const std::uint64_t admitted_before = admitted_;
  admitted.unlock();
  ++changes_;  // what the waiter does is no drawing
  depth_ = drawing_ = 0;
  state_lock_.unlock();
  admitted.lock();
  admitted_moved_.wait(admitted, [&] { return admitted_ != admitted_before; });
  // Let go first: TakeLock takes admitted_lock_ while holding state_lock_, and the opposite order
  // here could deadlock.
  admitted.unlock();
  state_lock_.lock();
  depth_ = drawing_ = 1;
}

void ModuleEdge::GiveWayTo(std::string_view where, const std::function<void()>& entry) {
  if (drawing_ != 1 || depth_ != 1 || holds_ != 0) return;
  ++changes_;
  depth_ = drawing_ = 0;
  Enter(where, entry);
  depth_ = drawing_ = 1;
}

void ModuleEdge::Hold(void (*work)(void* context), void* context) {
  TakeLock();
  const std::scoped_lock lock(std::adopt_lock, state_lock_);
  ++holds_;
  // Exceptions from the work pass through Hold, so a destructor restores the count, and does so
  // before the lock is released.
  struct Release {
    int& holds;
    ~Release() { --holds; }
  } release{holds_};
  work(context);
}

Gauge ModuleEdge::Guard(Gauge gauge) {
  if (gauge.screen.width == 0) {
    GuardCallback(*this, gauge.name, gauge.on_service);
  } else if (gauge.on_service) {
    gauge.on_service = [inner = std::move(gauge.on_service)](Gauge& self, Service service) {
      CatchFaults(self.name, [&] { inner(self, service); });
    };
  }
  for (Element& element : gauge.elements) {
    GuardCallback(*this, gauge.name, element.paint);
    GuardCallback(*this, gauge.name, element.update);
  }
  GuardMouseRects(*this, gauge.name, gauge.mouse_rects);
  return gauge;
}

}  // namespace k40
