#pragma once

#include <string>
#include <string_view>

namespace k40::deck {

// A line of the configuration file or of a panel state.
struct SettingLine {
  std::string key;  // to be compared ignoring case; empty for a comment or an empty line
  std::string value;
};

// The key is the text before the first "=", the value all that follows it. Blanks and tabs are alike: in the key they
// stay, so that it matches nothing; in the value they stay too, and a number read from it passes over those in front.
// A line without "=" is a key alone.
SettingLine ParseSettingLine(std::string_view line);

}  // namespace k40::deck
