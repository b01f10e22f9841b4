/*
 * Formats, parses, splits and rewrites text for the rest of the program. The number readers share
 * one core, TakeNumber, which takes what it has read off the front of a view: the Leading readers
 * ignore whatever follows, while the Parse readers demand that nothing is left. The splitters and
 * Trim copy no characters and return views into the caller's text, whereas the functions that
 * rewrite text return new strings.
 */
#include "support/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace k40 {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads the number at the front of `text` and removes it.
template <typename Number>
std::optional<Number> TakeNumber(std::string_view& text) {
  // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and therefore fails, rather than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan" as doubles, which the finite check refuses. A number too
  // large for its type comes back as an error.
  if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  const std::optional<Number> value = TakeNumber<Number>(text);
  // TakeNumber has shortened `text` to what follows the number, so "12" leaves nothing and passes,
  // while "12A" leaves "A" and gives nothing. Blanks are not trimmed here, so " 12" fails too.
  return text.empty() ? value : std::nullopt;
}

}  // namespace

std::string Format(const char* format, ...) {
  char small[128];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(small, sizeof small, format, arguments);
  va_end(arguments);
  if (length < 0) return {};
  // The returned length leaves out the terminating null: 127 characters still fit in the buffer,
  // and 128 take the second pass.
  if (length < static_cast<int>(sizeof small)) return {small, static_cast<std::size_t>(length)};

  std::string large(length, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again.
  va_start(arguments, format);
  std::vsnprintf(large.data(), large.size() + 1, format, arguments);
  va_end(arguments);
  return large;
}

bool AllDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Upper, Upper); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever, so it skips the loop and the text comes back
  // unchanged. Replaced text is not searched again: "aaa" with "aa" turned into "a" gives "aa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Slice(std::string_view text, std::size_t first, std::size_t count) {
  // substr throws when its start lies beyond the end, hence the limit on `first`.
  return std::string(text.substr(std::min(first, text.size()), count));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    fields.push_back(text.substr(0, at));
  }
  // What follows the last separator is a field even when empty, so the result has at least one
  // element. SplitLines relies on that when it calls back().
  fields.push_back(text);
  return fields;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  words.reserve(8);
  for (auto at = text.begin(); (at = std::find_if_not(at, text.end(), IsBlank)) != text.end();) {
    const auto end = std::find_if(at, text.end(), IsBlank);
    words.emplace_back(at, end);
    at = end;
  }
  return words;
}

namespace {

// The length of the UTF-8 character that starts the text and its code point, or 0 when none does.
std::pair<std::size_t, char32_t> Utf8Character(std::string_view text) {
  // Reads the first byte unchecked, so the text must not be empty. ASCII also gives length 0, and
  // the caller has to deal with it apart.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || text.size() < length) return {0, 0};
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (byte(i) & 0x3F);
  }
  // The lowest code point that needs each length, indexed by length. A lower one is an overlong
  // form, such as E0 80 80 for 0, and is refused along with the surrogates.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return {0, 0};
  return {length, code};
}

}  // namespace

std::string Latin1ForDisplay(std::string_view utf8) {
  constexpr char32_t kFirstPrintable = 0xA0;  // above Latin-1's control characters
  std::string latin1;
  while (!utf8.empty()) {
    const auto [length, code] = Utf8Character(utf8);
    const auto byte = static_cast<unsigned char>(utf8.front());
    if (byte < 0x80) {
      latin1 += utf8.front();
    } else if (length > 0) {
      latin1 += code >= kFirstPrintable && code <= 0xFF ? static_cast<char>(code) : '?';
    } else {
      latin1 += byte >= kFirstPrintable ? utf8.front() : '?';
    }
    // A byte that starts no character has length 0, yet one byte must go or the loop would never
    // end.
    utf8.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return latin1;
}

std::string Elided(std::string_view text, std::size_t most) {
  constexpr std::string_view kBetween = "..";
  if (text.size() <= most || most <= kBetween.size()) return std::string(text.substr(0, most));
  // An odd remainder goes to the tail: with `most` 9, seven characters are left, three for the
  // head and four for the tail.
  const std::size_t head = (most - kBetween.size()) / 2;
  const std::size_t tail = most - kBetween.size() - head;
  return std::string(text.substr(0, head)).append(kBetween).append(text.substr(text.size() - tail));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines = Split(WithoutByteOrderMark(text), '\n');
  // A final line feed ends the last line and starts no new one: "a\n" is one line, "a\n\n" is two,
  // and an empty text has none.
  if (lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::string_view Field(const std::vector<std::string_view>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view();
}

double LeadingNumber(std::string_view text) {
  text = Trim(text);
  return TakeNumber<double>(text).value_or(0);
}

int LeadingInt(std::string_view text) {
  text = Trim(text);
  return TakeNumber<int>(text).value_or(0);
}

std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::string HeadingText(double degrees) {
  std::string text = Format("%03.0f", degrees);
  // Rounding comes first, so 0.4 prints as "000" and -0.4 as "-00", and both become 360. Other
  // values are not wrapped into the circle.
  return text == "000" || text == "-00" ? "360" : text;
}

}  // namespace k40
