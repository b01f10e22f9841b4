/*
 * Draws the plates and windows that panels are built on, and the lettering that the other controls
 * share. Labels are split at line breaks and centred line by line, while LabelWidth estimates
 * their width from the number of characters without asking the canvas. Code that fits text into a
 * space, here DrawBracket, relies on that estimate and on DrawLabel using the same size.
 */
#include "support/artwork/plates.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::artwork {
namespace {

constexpr std::string_view kLetteringFont = "Arial";
constexpr double kLineSpacing = 1.08;   // ems
constexpr double kLetterAdvance = 0.7;  // ems, of a bold capital

// Grows with the shorter side and stops at 10: a side of 100 gives 5, and the limit is reached at
// 225.
double CornerRadius(Rect box) { return std::min(10.0, 0.04 * std::min(box.width, box.height) + 1); }

}  // namespace

void DrawPlate(Canvas& canvas, Rect box, double screw_radius) {
  const double corner = CornerRadius(box);
  const double edge = corner / 4;
  canvas.FillRoundedRectangle(box, corner, Shaded(kPlate, 0.06));
  // Inset by its own width, so the highlight lies just inside the frame line and is not covered by
  // it.
  canvas.RoundedRectangle(box.Grown(-edge), corner, {kHighlight, edge});
  canvas.RoundedRectangle(box, corner, {kFrame, edge});
  if (screw_radius <= 0) return;

  // Puts the screws' centres 1.9 radii in from the edges, which leaves 0.9 of a radius of plate
  // outside each.
  const Rect screws = box.Grown(-1.9 * screw_radius);
  for (const double x : {screws.x, screws.Right()}) {
    for (const double y : {screws.y, screws.Bottom()}) DrawScrew(canvas, {x, y}, screw_radius);
  }
}

void DrawRecess(Canvas& canvas, Rect box) {
  const double corner = CornerRadius(box);
  canvas.FillRoundedRectangle(box, corner, kPlate.Scaled(0.8));
  canvas.RoundedRectangle(box, corner, {kShadow, corner / 4});
}

void DrawScrew(Canvas& canvas, Point centre, double radius) {
  canvas.FillEllipse(Rect::Around(centre, 1.15 * radius), kShadow);
  canvas.FillEllipse(Rect::Around(centre, radius), Shaded(kPlate.Scaled(1.15), 0.3));
  // No two screws are done up alike.
  const double slot_angle = 7 * centre.x + 13 * centre.y;
  // The angle comes from the screw's place, so a screw keeps the same slot each time the panel is
  // drawn.
  const Point half_slot = Point{CosDeg(slot_angle), SinDeg(slot_angle)} * (0.8 * radius);
  canvas.Line(centre - half_slot, centre + half_slot, {kFrame, radius / 4});
}

void DrawWindow(Canvas& canvas, Rect box) {
  const double rim = std::min(box.width, box.height) / 14;
  canvas.FillRoundedRectangle(box.Grown(rim), 2 * rim, Shaded(kPlate.Scaled(0.55), -0.5));
  canvas.FillRoundedRectangle(box, rim, Color{6, 7, 8});
  const Rect glare{box.x, box.y, box.width, box.height / 2};
  canvas.FillRoundedRectangle(glare, rim, Brush{kHighlight.WithAlpha(26), Pattern::Gradient, kHighlight.WithAlpha(0)});
}

void DrawLabel(Canvas& canvas, std::string_view text, Point centre, double size, Color color) {
  const auto lines = Split(text, '\n');
  const double pitch = kLineSpacing * size;
  // Lifts the first line so that the block as a whole is centred: three lines of size 10 have a
  // pitch of 10.8 and start 10.8 higher. Empty lines draw nothing but still take their pitch.
  centre.y -= (Count(lines) - 1) * pitch / 2;
  for (const std::string_view line : lines) {
    if (!line.empty()) canvas.CentredText(line, centre, {color, size, true, kLetteringFont});
    centre.y += pitch;
  }
}

double LabelWidth(std::string_view text, double size) {
  int longest = 0;
  for (const std::string_view line : Split(text, '\n')) longest = std::max(longest, Count(line));
  // For "AB\nABCD" at size 10 this gives 4 * 0.7 * 10 = 28.
  return longest * kLetterAdvance * size;
}

void DrawBracket(Canvas& canvas, std::string_view text, Point centre, double width, double size, Color color) {
  DrawLabel(canvas, text, centre, size, color);
  const double gap = LabelWidth(text, size) / 2 + size / 2;
  // A label that leaves no room for the line stands alone. With a width of 100 and four letters of
  // size 10, the gap is 14 + 5 = 19 and the arms run from 19 to 50 on either side.
  if (gap >= width / 2) return;
  for (const double way : {-1.0, 1.0}) {
    const Point end = centre + Point{way * width / 2, 0};
    canvas.Lines({centre + Point{way * gap, 0}, end, end + Point{0, size / 2}}, {color, size / 8});
  }
}

void DrawSeam(Canvas& canvas, Point from, Point to) {
  constexpr Point kLitEdge{0.8, 0.8};
  canvas.Line(from + kLitEdge, to + kLitEdge, {kHighlight, 0.8});
  canvas.Line(from, to, {kShadow, 0.8});
}

void DrawPlusOrMinus(Canvas& canvas, Point centre, double radius, int way) {
  const Pen pen{kLettering, radius / 2.4};
  canvas.Line(centre - Point{radius, 0}, centre + Point{radius, 0}, pen);
  // Zero gets a minus too.
  if (way > 0) canvas.Line(centre - Point{0, radius}, centre + Point{0, radius}, pen);
}

}  // namespace k40::artwork
