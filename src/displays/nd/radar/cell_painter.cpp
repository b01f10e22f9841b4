#include "displays/nd/radar/cell_painter.h"

#include <vector>

#include "common/config.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// In quarters of the cell, from its far left corner. Shape 0 is the plain square.
const std::vector<Point> kOutlines[] = {
    {},
    {{0, 0}, {0, 4}, {4, 4}, {4, 0}},                  // 1 whole
    {{0, 0}, {4, 0}, {4, 4}, {2, 3}, {0, 4}},          // 2 notched behind
    {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 2}},          // 3 notched on the left
    {{0, 0}, {2, 1}, {4, 0}, {4, 4}, {0, 4}},          // 4 notched ahead
    {{0, 0}, {4, 0}, {3, 2}, {4, 4}, {0, 4}},          // 5 notched on the right
    {{0, 0}, {4, 0}, {0, 4}},                          // 6 far left corner
    {{4, 0}, {4, 4}, {0, 4}},                          // 7 near right corner
    {{0, 0}, {4, 0}, {4, 4}},                          // 8 far right corner
    {{0, 0}, {4, 4}, {0, 4}},                          // 9 near left corner
    {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}},  // 10 bow tie
    {{0, 0}, {2, 2}, {0, 4}, {4, 4}, {2, 2}, {4, 0}},  // 11 hourglass
    {{0, 0}, {2, 0}, {2, 4}, {0, 4}},                  // 12 left half
    {{2, 0}, {4, 0}, {4, 4}, {2, 4}},                  // 13 right half
    {{0, 0}, {4, 0}, {4, 2}, {0, 2}},                  // 14 far half
    {{0, 2}, {4, 2}, {4, 4}, {0, 4}},                  // 15 near half
    {{2, 0}, {4, 0}, {4, 4}, {0, 4}},                  // 16 from here on: one corner cut
    {{0, 0}, {4, 0}, {4, 2}, {0, 4}},                  // 17
    {{0, 0}, {4, 0}, {4, 4}, {2, 4}},                  // 18
    {{0, 0}, {4, 0}, {4, 4}, {0, 2}},                  // 19
    {{0, 0}, {2, 0}, {4, 4}, {0, 4}},                  // 20
    {{0, 0}, {4, 2}, {4, 4}, {0, 4}},                  // 21
    {{0, 2}, {4, 0}, {4, 4}, {0, 4}},                  // 22
    {{0, 0}, {4, 0}, {2, 4}, {0, 4}},                  // 23
    {{0, 0}, {4, 0}, {4, 2}, {2, 4}, {0, 2}, {0, 0}},  // 24 both near corners cut
};

Color FullColor(Rain level) {
  switch (level) {
    case Rain::Light: return {47, 217, 0};
    case Rain::Moderate: return {250, 255, 24};
    case Rain::Heavy: return {245, 31, 35};
    case Rain::Turbulent: return {255, 19, 213};
    case Rain::None: break;
  }
  return kTransparent;
}

}  // namespace

Color RainColor(Rain level) { return FullColor(level).Scaled(config.WxrBrt); }

void PaintRadarCell(Canvas& canvas, Rect square, const RadarCell& cell) {
  if (cell.underlay != Rain::None) canvas.FillRectangle(square, RainColor(cell.underlay));
  if (cell.shape == 0) return canvas.FillRectangle(square, RainColor(cell.level));
  if (!HasIndex(kOutlines, cell.shape)) return;
  const auto scope = canvas.Save();
  canvas.Translate(square.Corner());
  canvas.Scale(square.width / 4, square.height / 4);
  canvas.FillClosedSpline(kOutlines[cell.shape], RainColor(cell.level));
}

}  // namespace k40::deck
