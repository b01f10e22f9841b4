/*
 * Allocates, fills and reads the pixel buffer behind an Image, handling each pixel as one native
 * 32-bit word.
 */
#include "host/gauges/image.h"

#include <algorithm>
#include <cstring>

namespace k40::sim {
namespace {

// An empty or negative size gives no bytes.
std::size_t ByteCount(Size size) {
  return size.width > 0 && size.height > 0 ? std::size_t{4} * size.width * size.height : 0;
}

}  // namespace

Image::Image(Size size) : size_(size), pixels_(std::make_shared<std::uint8_t[]>(ByteCount(size))) {}

void Image::Fill(Color color) {
  // Channel 200 at alpha 128 becomes 200 * 128 / 255 = 100, so no channel exceeds alpha.
  const auto premultiplied = [&](std::uint8_t channel) { return std::uint32_t{channel} * color.a / 255; };
  const std::uint32_t argb = std::uint32_t{color.a} << 24 | premultiplied(color.r) << 16 | premultiplied(color.g) << 8 |
                             premultiplied(color.b);
  const std::span<std::uint8_t> bytes = Bytes();
  for (std::size_t at = 0; at < bytes.size(); at += 4) std::memcpy(&bytes[at], &argb, sizeof argb);
}

std::span<std::uint8_t> Image::Bytes() const { return {pixels_.get(), ByteCount(size_)}; }

// The point must lie inside the image, as nothing checks it. The colour comes back still
// premultiplied.
Color Image::PixelAt(int x, int y) const {
  std::uint32_t argb = 0;
  std::memcpy(&argb, &Bytes()[std::size_t{4} * (y * size_.width + x)], sizeof argb);
  const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace k40::sim
