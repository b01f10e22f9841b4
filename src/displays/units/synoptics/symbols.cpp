/*
 * Draws the shapes that the synoptic diagrams share. The engine is put together from the airframe
 * helpers, which fill an outline and then trace it.
 */
#include "displays/units/synoptics/symbols.h"

#include <vector>

namespace k40::deck {

void DrawCrossedBox(Canvas& canvas, Rect box, double pen_width) {
  const Pen pen{Amber(), pen_width};
  canvas.Rectangle(box, pen);
  canvas.Line(box.Corner(), {box.Right(), box.Bottom()}, pen);
  canvas.Line({box.x, box.Bottom()}, {box.Right(), box.y}, pen);
}

void DrawAirframePart(Canvas& canvas, Points outline) {
  canvas.FillPolygon(outline, Grey());
  canvas.Polygon(outline, BrightCyan());
}

void DrawSymmetricAirframePart(Canvas& canvas, double centre_x, Points right_half) {
  std::vector<Point> outline;
  outline.reserve(2 * right_half.size());
  for (const Point point : right_half) outline.push_back({centre_x + point.x, point.y});
  // Runs from back to front on the mirrored side, so that the outline closes without crossing
  // itself. About centre 0, a half of (10, 0), (10, 29) continues with (-10, 29), (-10, 0).
  for (auto point = right_half.rbegin(); point != right_half.rend(); ++point) {
    outline.push_back({centre_x - point->x, point->y});
  }
  DrawAirframePart(canvas, outline);
}

void DrawEngineFromAbove(Canvas& canvas, Point intake_centre) {
  const auto scope = canvas.Save();
  canvas.Translate(intake_centre);
  DrawAirframePart(canvas, {{-8, 28}, {-1, 42}, {9, 28}});
  DrawSymmetricAirframePart(canvas, 0, {{10, 0}, {11, 2}, {12, 3}, {13, 6}, {13, 23}, {12, 26}, {11, 28}, {10, 29}});
}

}  // namespace k40::deck
