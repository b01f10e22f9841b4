#pragma once

#include <optional>
#include <string_view>

#include "platform/key_events.h"

namespace k40::sim {

// By the name of its enumerator, in any letter case.
std::optional<KeyEvent> KeyEventNamed(std::string_view name);

}  // namespace k40::sim
