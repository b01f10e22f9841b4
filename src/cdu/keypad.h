#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/side.h"

namespace k40::deck {

// A keypad key is the character that it types ('0' to '9', 'A' to 'Z', '.', '/') or one of these.
inline constexpr char kKeypadNegPos = '-';
inline constexpr char kKeypadSp = ' ';
inline constexpr char kKeypadDel = '\x7f';
inline constexpr char kKeypadClr = '\b';
inline constexpr char kKeypadExec = '\n';

void OnFmcKey(Side side, char key);
void OnFmcExecKey(Side side);

struct KeypadKey {
  char key;
  const char* name;  // as in the named variable ZX_FMC_L_<name>_Button
};
// The 43 keys of one keypad.
std::span<const KeypadKey> KeypadKeys();

// The page keys, which type nothing.
inline constexpr const char* kKeypadPrevPage = "PRVPG";
inline constexpr const char* kKeypadNextPage = "NXTPG";

// The variables of all of one keypad's keys, the page keys too.
std::vector<std::string> KeypadVariables(Side side);

}  // namespace k40::deck
