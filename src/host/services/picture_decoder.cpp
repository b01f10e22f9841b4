/*
 * Decodes a PNG, JPEG or BMP file into a premultiplied ARGB image. The header is checked first, so
 * that an oversized picture is refused before its pixels are decoded; a failure at either step
 * gives null.
 */
#include "host/services/picture_decoder.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <stb/stb_image.h>

#include "host/gauges/image.h"

namespace k40::sim {
namespace {

constexpr int kLongestSide = 16'000;
constexpr int kMostPixels = 32'000'000;

bool IsReasonable(Size size) {
  // The side limits come first and keep the product within an int: 16,000 x 16,000 is 256,000,000.
  return size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide &&
         size.width * size.height <= kMostPixels;
}

}  // namespace

std::shared_ptr<const Picture> PictureDecoder::Load(const std::string& real_path) {
  Size size;
  int channels = 0;
  if (!stbi_info(real_path.c_str(), &size.width, &size.height, &channels) || !IsReasonable(size)) return nullptr;
  const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
      stbi_load(real_path.c_str(), &size.width, &size.height, &channels, 4), stbi_image_free);
  if (!rgba || !IsReasonable(size)) return nullptr;

  auto image = std::make_shared<Image>(size);
  const std::span<std::uint8_t> bytes = image->Bytes();
  for (std::size_t at = 0; at < bytes.size(); at += 4) {
    const stbi_uc* pixel = rgba.get() + at;
    const std::uint32_t alpha = pixel[3];
    // Colour is scaled by its alpha, rounding down: 200 at alpha 128 becomes 25,600 / 255 = 100.
    const auto premultiplied = [&](int channel) { return pixel[channel] * alpha / 255; };
    const std::uint32_t argb = alpha << 24 | premultiplied(0) << 16 | premultiplied(1) << 8 | premultiplied(2);
    std::memcpy(&bytes[at], &argb, sizeof argb);
  }
  return image;
}

}  // namespace k40::sim
