#pragma once

#include <string>
#include <vector>

#include "host/gauges/image.h"
#include "platform/recording.h"

namespace k40::sim {

// Draws a recording over what the image holds, stretched over an area of it.
void Rasterise(const Recording& recording, Image& image, Rect area);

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
