#pragma once

#include <string>
#include <vector>

#include "host/gauges/image.h"
#include "platform/recording.h"

namespace k40::sim {

// Whether this build can make pixels of a recording. Without Cairo it records and compares pictures, and the
// functions below leave the images as they were.
extern const bool kHasRasteriser;
inline constexpr const char* kNoRasteriser = "this build has no rasteriser";

// Draws a recording over what the image holds, stretched over an area of it.
void Rasterise(const Recording& recording, Image& image, Rect area);
// Draws one image over another, its top-left corner at that pixel.
void Composite(const Image& layer, Image& onto, int x, int y);

bool SamePicture(const Recording& a, const Recording& b);

struct DrawnText {
  std::string text;  // Latin-1
  Point at;          // its anchor on the canvas
  Color color;
  double size = 0;
  bool bold = false;
};

std::vector<DrawnText> TextsOf(const Recording& recording);

}  // namespace k40::sim
