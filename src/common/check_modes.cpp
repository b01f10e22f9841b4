/*
 * Reads the names of the checks to turn on from an environment variable and returns them as flags,
 * which the shared instance is set from as the module loads.
 */
#include "common/check_modes.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "support/start_values.h"

namespace k40::deck {
namespace {

struct NamedCheck {
  std::string_view name;
  bool CheckModes::*on;
};

constexpr NamedCheck kChecks[] = {
    {"shared-route", &CheckModes::shared_route},
    {"give-way", &CheckModes::give_way},
};

}  // namespace

// A test may turn a check off for itself.
[[maybe_unused]] const bool kept = start_values.Keep(check_modes);

CheckModes CheckModesOfEnvironment() {
  const char* const variable = std::getenv("K40_CHECKS");
  const std::string_view names = variable ? variable : "";
  CheckModes modes;
  for (std::size_t from = 0; from <= names.size();) {
    const std::size_t end = std::min(names.find(',', from), names.size());
    const std::string_view name = names.substr(from, end - from);
    // The match is exact, so a space after a comma hides the name; or-ing keeps a flag set once an
    // earlier name has matched.
    for (const NamedCheck& check : kChecks) modes.*check.on |= name == check.name;
    from = end + 1;
  }
  return modes;
}

}  // namespace k40::deck
