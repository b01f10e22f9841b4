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

void ModuleEdge::Enter(std::string_view where, const std::function<void()>& work) {
  const std::scoped_lock lock(state_lock_);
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

void ModuleEdge::Hold(void (*work)(void* context), void* context) {
  const std::scoped_lock lock(state_lock_);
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
