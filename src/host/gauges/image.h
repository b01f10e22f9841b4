#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/pictures.h"

namespace k40::sim {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels of 32 bits, alpha highest and premultiplied, in rows without padding. A new image is transparent.
class Image final : public Picture {
 public:
  explicit Image(Size size = {});

  Size PixelSize() const override { return size_; }
  cairo_surface_t* surface() const { return surface_.get(); }
  Painter Paint() { return {cairo_create(surface()), cairo_destroy}; }
  void Erase();

  std::span<std::uint8_t> Bytes() const;
  Color PixelAt(int x, int y) const;
  [[nodiscard]] bool SavePng(const std::string& path) const;

 private:
  Size size_;
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace k40::sim
