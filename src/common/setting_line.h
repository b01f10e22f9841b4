#pragma once

#include <string>
#include <string_view>

namespace k40::deck {

// A line of the configuration file or of a panel state.
struct SettingLine {
  std::string key;  // to be compared ignoring case; empty for a comment or a blank line
  std::string value;
};

// Key and value each end at a tab. A blank before the "=" stays in the key, which then matches nothing.
SettingLine ParseSettingLine(std::string_view line);

}  // namespace k40::deck
