#include "common/setting_line.h"

#include "support/text.h"

namespace k40::deck {

SettingLine ParseSettingLine(std::string_view line) {
  if (line.starts_with(';')) return {};
  // Stars stand in for the blanks while the line is split; stored files may rely on a star reading as a blank.
  std::string words = ReplaceAll(line, " ", "*");
  if (const std::size_t equals = words.find('='); equals != words.npos) words[equals] = ' ';
  const std::vector<std::string_view> fields = SplitWords(words);
  return {std::string(Field(fields, 0)), ReplaceAll(Field(fields, 1), "*", " ")};
}

}  // namespace k40::deck
