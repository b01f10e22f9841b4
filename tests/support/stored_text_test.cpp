#include <gtest/gtest.h>

#include "support/files.h"

namespace k40 {
namespace {

// Settings, panel states and the fuel file are key lines: the last, without its end, may still be whole.
TEST(StoredText, AKeyLineCutBeforeItsValueIsCutOff) {
  const struct {
    const char* text;
    bool cut;
  } cases[] = {
      {"", false},
      {"A=1\n", false},
      {"A=1\nB=2", false},
      {"A=1\nB= two words", false},
      {"A=1\n; a comment cut of", false},
      {"A=1\n[fuel.0]", false},
      {"A=1\r\n\r\n", false},
      {"A=1\nB", true},
      {"A=1\nB=", true},
      {"A=1\nB=  ", true},
      {"A=1\n[fue", true},
  };
  for (const auto& [text, cut] : cases) EXPECT_EQ(EndsInCutKeyLine(text), cut) << text;
}

}  // namespace
}  // namespace k40
