#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace k40::deck {

inline constexpr char kAtisLineMark = '\xA7';  // what the networks put between the lines of an ATIS

struct WrapRule {
  std::size_t column_limit = 30;  // any blank beyond it ends the line
  std::size_t word_limit = 40;    // and so does one whose next word would end beyond this; a longer word is cut
  bool blank_line_marks = false;
  int most_lines = std::numeric_limits<int>::max();
};

struct Wrapped {
  int line_count = 1;
  std::size_t end = 0;  // the line end that began line `most_lines`, or else the length of the text
};

// Turns blanks from `start` on into line ends. Those that are in the text already don't count. A word longer than
// `word_limit` starts a line of its own and goes on over the next, with a line end put in each time the line passes
// `column_limit`, until the rest fits on a line.
Wrapped WrapAtBlanks(std::string& text, std::size_t start = 0, const WrapRule& rule = {});

}  // namespace k40::deck
