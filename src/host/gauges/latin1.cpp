#include "host/gauges/latin1.h"

namespace k40::sim {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (const unsigned char c : latin1) {
    if (c >= 0x80) utf8 += static_cast<char>(0xC0 | c >> 6);
    utf8 += static_cast<char>(c >= 0x80 ? 0x80 | (c & 0x3F) : c);
  }
  return utf8;
}

// Bytes that are not the UTF-8 form of a Latin-1 character pass unchanged.
std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const bool is_pair = (utf8[i] & 0xFE) == 0xC2 && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80;
    latin1 += is_pair ? static_cast<char>((utf8[i] & 3) << 6 | (utf8[i + 1] & 0x3F)) : utf8[i];
    i += is_pair;
  }
  return latin1;
}

}  // namespace k40::sim
