#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace k40 {

// Copies of a module's state records as they were when the module was loaded, so that its shut-down can leave them
// exactly as a fresh load would find them. Each owner keeps its records at namespace scope, after their definitions:
//
//   bool power_known = false;
//   [[maybe_unused]] const bool kept = start_values.Keep(power_known);
//
// The records are then initialised first, and the copies are their start values.
class StartValues {
 public:
  // A record that owns something which cannot be copied (a handle, a device) starts empty. A cache that holds a lock
  // forgets what it holds.
  template <typename... State>
  bool Keep(State&... state) {
    (KeepOne(state), ...);
    return true;
  }

  void Restore() const {
    for (const auto& restore : restorers_) restore();
  }

 private:
  // The copies live on the heap, made in place: some records are tables of megabytes, and a copy that passed through
  // the stack would overflow the one that a host lends the module while it loads.
  template <typename State>
  void KeepOne(State& state) {
    if constexpr (requires { state.Forget(); }) {
      restorers_.push_back([&state] { state.Forget(); });
    } else if constexpr (std::is_array_v<State>) {
      using Element = std::remove_extent_t<State>;
      auto start = std::make_shared<const std::vector<Element>>(std::begin(state), std::end(state));
      restorers_.push_back([&state, start] { std::ranges::copy(*start, std::begin(state)); });
    } else if constexpr (std::is_copy_constructible_v<State> && std::is_copy_assignable_v<State>) {
      auto start = std::make_shared<const State>(state);
      restorers_.push_back([&state, start] { state = *start; });
    } else {
      restorers_.push_back([&state] { state = State{}; });
    }
  }

  std::vector<std::function<void()>> restorers_;
};

}  // namespace k40

// One for each module, so that shutting one down leaves the other alone where both share a process.
namespace k40::deck {
inline StartValues start_values;
}  // namespace k40::deck
namespace k40::fbw {
inline StartValues start_values;
}  // namespace k40::fbw
