#include <gtest/gtest.h>

#include "support/files.h"
#include "support/text.h"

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

// Names reach the displays in Latin-1: a UTF-8 name in its own characters, a name of 8-bit text as its bytes, and
// what the display cannot draw as "?".
TEST(StoredText, NamesAreDrawnInTheCharactersTheyHave) {
  const struct {
    const char* name;
    const char* drawn;
  } cases[] = {
      {"TRIP.PNL", "TRIP.PNL"},
      {"\xC3\x9C"
       "BER.PNL",
       "\xDC"
       "BER.PNL"},  // U with diaeresis, in UTF-8
      {"\xDC"
       "BER.PNL",
       "\xDC"
       "BER.PNL"},  // the same in Latin-1
      {"\xE2\x82\xAC"
       "1.PNL",
       "?1.PNL"},                         // the euro sign, which Latin-1 lacks
      {"\xF0\x9F\x9B\xA9.PNL", "?.PNL"},  // a character beyond the first 65,536
      {"\xC2\x85"
       "A",
       "?A"},  // one of Latin-1's control characters
      {"\x85"
       "A",
       "?A"},            // the same as a lone byte
      {"\xC3", "\xC3"},  // the first of two bytes, alone at the end
      {"\xE2\x82"
       "A",
       "\xE2?A"},                     // a character of three bytes cut short
      {"\xC0\xAF", "\xC0\xAF"},       // an overlong slash: two bytes of Latin-1
      {"\xED\xA0\x80", "\xED\xA0?"},  // half of a UTF-16 pair
  };
  for (const auto& [name, drawn] : cases) EXPECT_EQ(Latin1ForDisplay(name), drawn) << name;
}

// A name too long for its line keeps its start and its end, where the extension is.
TEST(StoredText, ALongNameKeepsItsStartAndItsEnd) {
  EXPECT_EQ(Elided("TRIP.PNL", 8), "TRIP.PNL");
  EXPECT_EQ(Elided("LONG TRIP.PNL", 8), "LON..PNL");
  EXPECT_EQ(Elided("LONG TRIP.PNL", 9), "LON...PNL");
  const std::string name = std::string(200, 'A').append(".PNL");
  EXPECT_EQ(Elided(name, 36), std::string(17, 'A').append("..").append(13, 'A').append(".PNL"));
}

}  // namespace
}  // namespace k40
