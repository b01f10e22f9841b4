#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace k40::deck {

// Texts side by side in one block, each known by a 32-bit offset. Offset 0 is the empty text. Filled while a file is
// read, then only read: a view of a text stays valid as long as the pool.
class TextPool {
 public:
  static constexpr uint32_t kEmpty = 0;

  TextPool() : chars_(1, '\0') {}

  uint32_t Add(std::string_view text);

  std::string_view operator[](uint32_t offset) const {
    const char* at = chars_.data() + offset;
    const auto length = static_cast<unsigned char>(*at);
    if (length != kLongText) return {at + 1, length};
    uint32_t long_length = 0;
    std::memcpy(&long_length, at + 1, sizeof long_length);
    return {at + 1 + sizeof long_length, long_length};
  }

  // Gives back what the growing block held in reserve.
  void Seal() { chars_.shrink_to_fit(); }

 private:
  static constexpr unsigned char kLongText = UINT8_MAX;  // the length follows in four bytes

  std::vector<char> chars_;  // each text after its length
};

}  // namespace k40::deck
