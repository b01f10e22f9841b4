#include "host/gauges/rasteriser.h"

// A build without Cairo: pictures are recorded, compared and read, but never made into pixels.
namespace k40::sim {

const bool kHasRasteriser = false;

void Rasterise(const Recording&, Image&, Rect) {}
void Composite(const Image&, Image&, int, int) {}
bool Image::SavePng(const std::string&) const { return false; }

}  // namespace k40::sim
