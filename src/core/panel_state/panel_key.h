#pragma once

// The kinds of key in a panel state. Each knows how to write its value and how to take it back. A value that the state
// cannot hold is passed over.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/actions/switches.h"

namespace k40::deck {

struct PanelKey {
  using Lines = std::vector<std::string>;

  const char* name;
  std::function<Lines()> values;                    // one for each line to write
  std::function<bool(std::string_view)> take = {};  // false when refused; empty for a key that is only written

  // The same key, with something to do once a value is taken,
  PanelKey Then(std::function<void()> effect) const;
  // with the value going to a named variable as well,
  PanelKey Into(const char* variable) const;
  // or left out of the file unless the condition holds.
  PanelKey WrittenIf(bool condition) const;
};

namespace panel_key {

inline constexpr double kAnyMagnitude = 1e7;

PanelKey Note(const char* name, std::string value);
// A longer text is cut to the field that holds it.
PanelKey Text(const char* name, std::string& state, std::size_t longest = std::string::npos);
PanelKey Flag(const char* name, bool& state);
PanelKey Whole(const char* name, SwitchPosition state, int lowest, int highest);
PanelKey Code(const char* name, SwitchPosition state, std::function<bool(int)> is_known);
PanelKey OneOf(const char* name, SwitchPosition state, std::vector<int> known);
PanelKey Real(const char* name, double& state, int decimals, double lowest = -kAnyMagnitude,
              double highest = kAnyMagnitude);
// A real number that the file holds cut to a whole one.
PanelKey Cut(const char* name, double& state);
PanelKey Latitude(const char* name, double& degrees);
PanelKey Longitude(const char* name, double& degrees);

// A switch of the overhead panel, which is published when it is taken.
PanelKey Overhead(const char* name, SwitchPosition position);

// On or off, where the simulator holds the state.
PanelKey HostFlag(const char* name, bool is_on, std::function<void(bool)> put);

}  // namespace panel_key
}  // namespace k40::deck
