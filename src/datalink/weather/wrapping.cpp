#include "datalink/weather/wrapping.h"

#include <algorithm>

namespace k40::deck {
namespace {

// Whether the word that goes on from `first` is longer than `most` letters.
bool IsLongerThan(const std::string& text, std::size_t first, std::size_t most) {
  return std::min(text.find_first_of(" \n", first), text.size()) - first > most;
}

}  // namespace

Wrapped WrapAtBlanks(std::string& text, std::size_t start, const WrapRule& rule) {
  const auto blank_marks = [&](std::size_t first, std::size_t last) {
    if (rule.blank_line_marks) std::replace(text.data() + first, text.data() + last, kAtisLineMark, ' ');
  };
  // A word longer than a line has no blank to break at, so it starts a line of its own and is cut where the column
  // limit ends a line, until what is left of it fits on one.
  const std::size_t longest_word = std::max<std::size_t>(rule.word_limit, 1);
  const std::size_t piece = std::min(rule.column_limit + 1, longest_word);

  int line_count = 1;
  std::size_t word_length = 0;  // of the word so far on this line
  for (std::size_t at = start, column = 0; at < text.size(); ++at, ++column) {
    if (text[at] != ' ') {
      word_length = text[at] == '\n' ? 0 : word_length + 1;
      if (word_length <= piece || !IsLongerThan(text, at - piece, longest_word)) {
        blank_marks(at, at + 1);
        continue;
      }
      text.insert(at, 1, '\n');
      word_length = 0;
    } else {
      const std::size_t next_blank = text.find(' ', at + 1);
      blank_marks(at, std::min(next_blank, text.size()));
      word_length = 0;
      const bool word_overruns = next_blank != text.npos && column + next_blank - at > rule.word_limit;
      if (column <= rule.column_limit && !word_overruns && !IsLongerThan(text, at + 1, longest_word)) continue;
      text[at] = '\n';
    }
    column = 0;
    if (++line_count == rule.most_lines) return {line_count, at};
  }
  return {line_count, text.size()};
}

}  // namespace k40::deck
