#include "datalink/weather/wrapping.h"

#include <algorithm>

namespace k40::deck {

Wrapped WrapAtBlanks(std::string& text, std::size_t start, const WrapRule& rule) {
  const auto blank_marks = [&](std::size_t first, std::size_t last) {
    if (rule.blank_line_marks) std::replace(text.data() + first, text.data() + last, kAtisLineMark, ' ');
  };

  int line_count = 1;
  for (std::size_t at = start, column = 0; at < text.size(); ++at, ++column) {
    if (text[at] != ' ') {
      blank_marks(at, at + 1);
      continue;
    }
    const std::size_t next_blank = text.find(' ', at + 1);
    blank_marks(at, std::min(next_blank, text.size()));
    const bool word_overruns = next_blank != text.npos && column + next_blank - at > rule.word_limit;
    if (column <= rule.column_limit && !word_overruns) continue;
    text[at] = '\n';
    column = 0;
    if (++line_count == rule.most_lines) return {line_count, at};
  }
  return {line_count, text.size()};
}

}  // namespace k40::deck
