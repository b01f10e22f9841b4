#include "host/gauges/image.h"

#include <algorithm>
#include <cstring>

namespace k40::sim {

Image::Image(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy) {}

void Image::Erase() {
  std::ranges::fill(Bytes(), 0);
  cairo_surface_mark_dirty(surface());
}

std::span<std::uint8_t> Image::Bytes() const {
  cairo_surface_flush(surface());
  return {cairo_image_surface_get_data(surface()), std::size_t{4} * size_.width * size_.height};
}

Color Image::PixelAt(int x, int y) const {
  std::uint32_t argb = 0;
  std::memcpy(&argb, &Bytes()[std::size_t{4} * (y * size_.width + x)], sizeof argb);
  const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool Image::SavePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace k40::sim
