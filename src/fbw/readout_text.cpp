#include "fbw/readout_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "support/text.h"

namespace k40::fbw {

std::string FixedPoint(double value, int decimals, int width, Padding padding) {
  // Room for the largest double in full, which fixed notation writes out digit by digit.
  char digits[400];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return Format("%*.*f", width, decimals, value);
  std::string_view text(digits, end - digits);
  const std::size_t filled = std::max<std::size_t>(width, text.size()) - text.size();
  std::string shown;
  shown.reserve(text.size() + filled);
  if (padding == Padding::Zeros && std::isfinite(value)) {
    // Zeros go between the sign and the digits.
    if (text.front() == '-') {
      shown += '-';
      text.remove_prefix(1);
    }
    shown.append(filled, '0');
  } else {
    shown.append(filled, ' ');
  }
  shown += text;
  return shown;
}

}  // namespace k40::fbw
