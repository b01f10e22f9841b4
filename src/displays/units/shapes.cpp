/*
 * Draws the small shapes that several displays share: boxes, triangles, ticks and capsules. The
 * functions keep no state and place everything by offsets from the given point or rectangle, with
 * y growing downwards. Where a shape has both fill and outline, the fill goes first so that it
 * cannot cover the pen line.
 */
#include "displays/units/shapes.h"

#include <cmath>

namespace k40::deck {
namespace {

constexpr Color kCapsuleGreen{20, 200, 20};
constexpr double kCornerRadius = 5;

void DrawTriangle(Canvas& canvas, Points corners, Color color, MarkerFill fill) {
  if (fill == MarkerFill::Solid) {
    canvas.FillPolygon(corners, color);
  } else {
    canvas.Polygon(corners, {color, 2});
  }
}

void FillCapsule(Canvas& canvas, Rect straight, CapsuleFill fill) {
  const auto [x, y, length, diameter] = straight;
  if (fill == CapsuleFill::Green) {
    // The green fill is a plain rectangle that reaches less far into the round ends than the other
    // fills: with diameter 14 and length 22 it starts 4 left of x and is 31 wide.
    canvas.FillRectangle({x - std::trunc(diameter / 3), y, length + std::trunc(diameter / 2) + 2, diameter},
                         kCapsuleGreen);
  } else if (fill != CapsuleFill::None) {
    // Extends 10 past each end whatever the diameter.
    canvas.FillRectangle({x - 10, y, length + 20, diameter}, fill == CapsuleFill::Cyan ? nominal::kCyan : Black());
  }
}

}  // namespace

void DrawChamferedBox(Canvas& canvas, Rect box, const Pen& outline, Color fill) {
  const double left = box.x, top = box.y, right = box.Right(), bottom = box.Bottom();
  // Each corner is cut by one unit, so the eight points run down the left side and back up the
  // right.
  const Point corners[] = {{left + 1, top},     {left, top + 1},     {left, bottom - 1}, {left + 1, bottom},
                           {right - 1, bottom}, {right, bottom - 1}, {right, top + 1},   {right - 1, top}};
  if (fill != kTransparent) canvas.FillPolygon(corners, fill);
  if (outline.color != kTransparent) canvas.Polygon(corners, outline);
}

void DrawRoundedRect(Canvas& canvas, Rect box, const Pen& outline, Color fill) {
  if (fill != kTransparent) canvas.FillRoundedRectangle(box, kCornerRadius, fill);
  if (outline.color != kTransparent) canvas.RoundedRectangle(box, kCornerRadius, outline);
}

void DrawDownTriangle(Canvas& canvas, Point tip, Color color, MarkerFill fill) {
  DrawTriangle(canvas, {tip, tip + Point{6, -6}, tip + Point{-6, -6}}, color, fill);
}

void DrawUpTriangle(Canvas& canvas, Point tip, Color color, MarkerFill fill) {
  DrawTriangle(canvas, {tip, tip + Point{6, 6}, tip + Point{-6, 6}}, color, fill);
}

void FillMarkerQuad(Canvas& canvas, Point tip, Color color) {
  canvas.FillPolygon({tip, tip + Point{-6, -6}, tip + Point{-6, 6}}, color);
}

void FillMarkerQuadLeft(Canvas& canvas, Point tip, Color color) {
  canvas.FillPolygon({tip, tip + Point{6, -6}, tip + Point{6, 6}}, color);
}

void DrawChecklistTick(Canvas& canvas, Point start) {
  // From the start the stroke goes 5 down, then rises to end 15 to the right of the start and 10
  // above it.
  canvas.Lines({start, start + Point{5, 5}, start + Point{15, -10}}, {Green(), 2});
}

void DrawMenuTick(Canvas& canvas, Point start) {
  canvas.Lines({start, start + Point{4, 4}, start + Point{9, -5}}, {Green(), 2});
}

void DrawCapsuleFrame(Canvas& canvas, Rect straight, Color outline, CapsuleFill fill) {
  FillCapsule(canvas, straight, fill);
  // With a transparent outline only the fill remains.
  if (outline == kTransparent) return;

  const auto [x, y, length, diameter] = straight;
  const double radius = std::trunc(diameter / 2);
  const Pen pen{outline, 2};
  canvas.Line({x, y}, {x + length, y}, pen);
  // Each end arc is pulled one unit inwards. For x 44, length 22 and diameter 14 the arcs reach
  // out to 38 and 72, not 37 and 73. The sweep from 90 covers the left half, the one from 270 the
  // right.
  canvas.Arc({x - radius + 1, y, diameter, diameter}, 90, 180, pen);
  canvas.Line({x, y + diameter}, {x + length, y + diameter}, pen);
  canvas.Arc({x + length - radius - 1, y, diameter, diameter}, 270, 180, pen);
}

}  // namespace k40::deck
