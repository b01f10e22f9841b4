#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/pictures.h"

namespace k40::sim {

// Pixels of 32 bits, alpha highest and premultiplied, in rows without padding. A new image is transparent. Copies
// share their pixels.
class Image final : public Picture {
 public:
  explicit Image(Size size = {});

  Size PixelSize() const override { return size_; }
  void Erase() { Fill({0, 0, 0, 0}); }
  void Fill(Color color);

  std::span<std::uint8_t> Bytes() const;
  Color PixelAt(int x, int y) const;
  // False where it cannot be written, and in a build without a rasteriser.
  [[nodiscard]] bool SavePng(const std::string& path) const;

 private:
  Size size_;
  std::shared_ptr<std::uint8_t[]> pixels_;
};

}  // namespace k40::sim
