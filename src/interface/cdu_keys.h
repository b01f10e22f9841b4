// Each CDU key is a named variable: the cockpit sets it to 1 when the key is pressed, and the main module sets it back
// to 0 once it has taken the press.
#pragma once

#include <string>
#include <string_view>

#include "support/side.h"

namespace k40 {

inline constexpr PerSide<const char*> kCduKeyPrefixes = {"ZX_FMC_L_", "ZX_FMC_R_"};

// `key` as the keypad names it: "EXEC", "A", "1", "PRVPG".
inline std::string CduKeyVariable(Side side, std::string_view key) {
  return kCduKeyPrefixes[side] + std::string(key) + "_Button";
}

}  // namespace k40
