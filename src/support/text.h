#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k40 {

// As printf, of any length. On Windows the C library's own printf lacks %zu and %lld, so the standard one that
// MinGW's C++ library turns on is checked against instead.
#ifdef _WIN32
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);
#else
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
#endif

// A heading, course or bearing in three figures, with north as 360 and never as 000.
std::string HeadingText(double degrees);

// Letter case and character classes are ASCII's, whatever the locale.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool AllDigits(std::string_view text);  // false for an empty text
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// As substr, but empty when `first` lies beyond the end.
std::string Slice(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// Many editors begin a text file with the UTF-8 byte-order mark; a reader of lines passes over it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// A text in UTF-8, a file's name say, as the displays draw it in Latin-1: each character that Latin-1 has as itself,
// and each other one, or a byte that is no part of a UTF-8 character and no character of Latin-1, as "?". A byte that
// is no part of a UTF-8 character but is one of Latin-1's stands for itself, as in a name that is 8-bit text.
std::string Latin1ForDisplay(std::string_view utf8);
// At most `most` characters: a longer text keeps its first half and its end, a file's extension say, with ".." between.
std::string Elided(std::string_view text, std::size_t most);

// The results point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator);  // keeps empty fields
std::vector<std::string_view> SplitWords(std::string_view text);             // at runs of blanks
std::vector<std::string_view> SplitLines(std::string_view text);             // at LF or CRLF, without a byte-order mark
// Empty when the line has fewer fields.
std::string_view Field(const std::vector<std::string_view>& fields, std::size_t index);

// The decimal number that a text begins with after any blanks, or 0. Always finite.
double LeadingNumber(std::string_view text);
int LeadingInt(std::string_view text);
// Nothing unless the whole text is a finite decimal number.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace k40
