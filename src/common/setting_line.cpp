#include "common/setting_line.h"

#include "support/text.h"

namespace k40::deck {

SettingLine ParseSettingLine(std::string_view line) {
  if (line.starts_with(';')) return {};
  const std::size_t equals = line.find('=');
  const std::string_view key = line.substr(0, equals);
  const std::string_view value = equals == line.npos ? std::string_view() : line.substr(equals + 1);
  // Stored files may rely on a star reading as a blank.
  return {std::string(key), ReplaceAll(value, "*", " ")};
}

}  // namespace k40::deck
