/*
 * Appends a text to the block behind its length and hands back the offset of that length, which
 * the index operator reads first.
 */
#include "navdata/text_pool.h"

#include <stdexcept>

namespace k40::deck {

uint32_t TextPool::Add(std::string_view text) {
  if (text.empty()) return kEmpty;
  // A text of 254 characters takes 255 bytes in the block; one of 255 takes the marker, four
  // length bytes and itself, 260 in all.
  const bool is_long = text.size() >= kLongText;
  const size_t length_size = is_long ? 1 + sizeof(uint32_t) : 1;
  if (text.size() > UINT32_MAX - length_size - chars_.size()) throw std::length_error("navigation texts over 4 GB");
  const auto offset = static_cast<uint32_t>(chars_.size());
  if (is_long) {
    const auto length = static_cast<uint32_t>(text.size());
    chars_.push_back(static_cast<char>(kLongText));
    chars_.insert(chars_.end(), reinterpret_cast<const char*>(&length),
                  reinterpret_cast<const char*>(&length) + sizeof length);
  } else {
    chars_.push_back(static_cast<char>(text.size()));
  }
  chars_.insert(chars_.end(), text.begin(), text.end());
  return offset;
}

}  // namespace k40::deck
