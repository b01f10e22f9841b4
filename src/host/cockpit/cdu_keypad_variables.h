// Each CDU key is a named variable of the cockpit model: set to 1 while the key is down.
#pragma once

#include <string>
#include <string_view>

#include "support/side.h"

namespace k40::sim {

// `key` as the keypad names it: "EXEC", "A", "1", "PRVPG".
inline std::string CduKeyVariable(Side side, std::string_view key) {
  return std::string(side == Side::Left ? "ZX_FMC_L_" : "ZX_FMC_R_") + std::string(key) + "_Button";
}

}  // namespace k40::sim
