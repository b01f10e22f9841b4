/*
 * Paints knobs, selectors, toggles and wheels from stacked discs, lines and polygons, each layer
 * covering part of the one before. Toward turns a clockwise angle into a direction, and the round
 * controls place their flutes, ticks, marks and corners with it. Only DrawGrip turns the canvas
 * itself, inside a scope that puts the transform back. Shadows fall to the lower right, so the
 * controls look lit from one side.
 */
#include "support/artwork/knobs.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::artwork {
namespace {

constexpr Color kKnob{188, 192, 196};
constexpr Color kSkirt{54, 58, 63};
constexpr Color kSteel{176, 181, 187};

// The canvas's y grows downwards, hence the minus: 0 degrees gives {0, -1}, straight up, and 90
// gives {1, 0}, to the right.
Point Toward(double angle) { return {SinDeg(angle), -CosDeg(angle)}; }

void DrawRoundShadow(Canvas& canvas, Point centre, double radius) {
  canvas.FillEllipse(Rect::Around(centre + Point{0.07, 0.14} * radius, radius), kShadow);
}

void DrawSkirt(Canvas& canvas, Point centre, double radius) {
  DrawRoundShadow(canvas, centre, radius);
  canvas.FillEllipse(Rect::Around(centre, radius), kFrame);
  canvas.FillEllipse(Rect::Around(centre, 0.94 * radius), Shaded(kSkirt, 0.4));
}

void DrawGrip(Canvas& canvas, Point centre, double radius, double angle) {
  // Laid out about the pivot at the origin, pointing up. It reaches 0.98 of the radius ahead and
  // 0.92 behind.
  const Rect grip{-0.3 * radius, -0.98 * radius, 0.6 * radius, 1.9 * radius};
  const auto turned = [&](Point at, auto draw) {
    // The scope ends with each call, so the second drawing does not start from the first one's
    // turn. Moving before turning makes the grip revolve about `at`.
    const auto scope = canvas.Save();
    canvas.Translate(at);
    canvas.Rotate(angle);
    draw();
  };
  // The offset is added before the canvas turns, so the shadow falls the same way at every angle
  // of the grip.
  turned(centre + Point{0.08, 0.14} * radius, [&] { canvas.FillRoundedRectangle(grip, radius / 5, kShadow); });
  turned(centre, [&] {
    canvas.FillRoundedRectangle(grip, radius / 5, kKnob.Scaled(0.72));
    canvas.FillRoundedRectangle(grip.Grown(-radius / 16), radius / 6, Shaded(kKnob, 0.12));
    // The dark line is twice as wide as the white one that follows, and shows on both sides of it
    // as an outline.
    canvas.Line({0, grip.y}, {0, -0.15 * radius}, {kFrame, radius / 5});
    canvas.Line({0, grip.y}, {0, -0.2 * radius}, {kWhiteLight, radius / 10});
  });
}

}  // namespace

void DrawKnob(Canvas& canvas, Point centre, double radius, std::string_view cap_text) {
  constexpr int kFluteDegrees = 10;
  DrawRoundShadow(canvas, centre, radius);
  canvas.FillEllipse(Rect::Around(centre, radius), Shaded(kKnob.Scaled(0.8), 0.3));
  // One path holds all 36 flutes, so they cost a single stroke. Their inner ends, at 0.8 of the
  // radius, vanish under the disc of 0.82 that is drawn later.
  Path flutes;
  for (int angle = 0; angle < 360; angle += kFluteDegrees) {
    flutes.MoveTo(centre + Toward(angle) * (0.8 * radius)).LineTo(centre + Toward(angle) * radius);
  }
  canvas.Stroke(flutes, {kSkirt.WithAlpha(170), radius / 18});
  canvas.Ellipse(Rect::Around(centre, radius), {kFrame, radius / 24});
  canvas.FillEllipse(Rect::Around(centre, 0.82 * radius), Shaded(kKnob.Scaled(0.85), 0.45));
  canvas.FillEllipse(Rect::Around(centre, 0.74 * radius), Shaded(kKnob, -0.06));
  // The text may take 1.36 radii of a cap 1.48 across. With a radius of 50, four letters get 68 /
  // 2.8, about 24, and a single letter stops at the limit of 30. Without text the size is 0.
  const double size = std::min(0.6 * radius, DivideOr(1.36 * radius, LabelWidth(cap_text, 1), 0));
  DrawLabel(canvas, cap_text, centre, size, kFrame);
}

void DrawSelector(Canvas& canvas, Point centre, double radius, double angle) {
  DrawSkirt(canvas, centre, radius);
  DrawGrip(canvas, centre, radius, angle);
}

void DrawDetents(Canvas& canvas, Point centre, double radius, std::span<const Detent> detents, double text_size,
                 Color color) {
  const double tick_end = radius + 0.6 * text_size;
  for (const Detent& detent : detents) {
    const Point way = Toward(detent.angle);
    canvas.Line(centre + way * (radius + 0.1 * text_size), centre + way * tick_end, {color, text_size / 6});
    // The name lies wholly beyond the tick, whichever way the tick points.
    const Point half{LabelWidth(detent.label, text_size) / 2, 0.55 * text_size * Count(Split(detent.label, '\n'))};
    // Moves the label's centre outwards by up to half its own extent, so that its near edge meets
    // the tick. Sideways the full half width already applies from about 46 degrees off the
    // vertical, where 1.4 times the sine reaches 1; at 30 degrees it is 0.7 of it.
    const Point clearance{std::clamp(1.4 * way.x, -1.0, 1.0) * half.x, way.y * half.y};
    DrawLabel(canvas, detent.label, centre + way * (tick_end + 0.1 * text_size) + clearance, text_size, color);
  }
}

void DrawToggle(Canvas& canvas, Point centre, double radius, Lever lever) {
  DrawRoundShadow(canvas, centre, radius);
  const auto corner = [&](double angle) { return centre + Toward(angle) * radius; };
  canvas.FillPolygon({corner(30), corner(90), corner(150), corner(210), corner(270), corner(330)},
                     Shaded(kSteel.Scaled(0.75), 0.35));
  canvas.FillEllipse(Rect::Around(centre, 0.66 * radius), Shaded(kSteel, -0.3));
  canvas.FillEllipse(Rect::Around(centre, 0.46 * radius), kFrame);

  // The enumerators serve as factors, and Up is -1 because y grows downwards. At Centre the tip
  // lies on the nut, the stem below collapses to a line, and the ball alone shows.
  const Point tip = centre + Point{0, 1.15 * radius * static_cast<int>(lever)};
  const Point root_half{0.22 * radius, 0};
  const Point tip_half{0.4 * radius, 0};
  DrawRoundShadow(canvas, tip + Point{0.1, 0.15} * radius, 0.48 * radius);
  canvas.FillEllipse(Rect::Around(centre, root_half.x), kSteel);
  canvas.FillPolygon({centre - root_half, centre + root_half, tip + tip_half, tip - tip_half}, kSteel);
  canvas.FillEllipse(Rect::Around(tip, 0.48 * radius), Shaded(kSteel.Scaled(1.22), 0.2));
}

void DrawGangBar(Canvas& canvas, Point first_nut, Point last_nut, double radius, Lever lever) {
  // Must match the reach of the tip in DrawToggle, or the bar misses the levers that it joins.
  const Point reach{0, 1.15 * radius * static_cast<int>(lever)};
  const double half_height = 0.3 * radius;
  const Rect bar = Rect::Between(first_nut + reach - Point{radius / 2, half_height},
                                 last_nut + reach + Point{radius / 2, half_height});
  canvas.FillRoundedRectangle(bar.Moved(Point{0.1, 0.2} * radius), half_height, kShadow);
  canvas.FillRoundedRectangle(bar, half_height, Shaded(kSteel.Scaled(1.1), 0.3));
  canvas.Line({bar.x + half_height, bar.y + 1}, {bar.Right() - half_height, bar.y + 1}, {kHighlight, 1});
}

void DrawThumbwheel(Canvas& canvas, Rect box) {
  constexpr int kRibDegrees = 12;
  const double rim = box.width / 8;
  canvas.FillRoundedRectangle(box, rim, kFrame);
  const Rect wheel = box.Grown(-rim);
  // Brightest at its crown, and falling into shadow towards both ends of the slot.
  const Point crown{wheel.Right(), wheel.y + 0.42 * wheel.height};
  canvas.FillRectangle(wheel, kKnob);
  canvas.FillRectangle(Rect::Between(wheel.Corner(), crown), Brush{kSkirt, Pattern::Gradient, kKnob});
  canvas.FillRectangle(Rect::Between({wheel.x, crown.y}, {wheel.Right(), wheel.Bottom()}),
                       Brush{kKnob, Pattern::Gradient, kSkirt.Scaled(0.7)});
  // Thirteen ribs from -72 to 72 degrees, as seen on a cylinder from the front: the sine crowds
  // them towards the ends and the cosine thins them. On a wheel 72 high the middle rib is 2 thick,
  // and the one at 60 degrees is 1 thick and 31 from the centre.
  for (int angle = -6 * kRibDegrees; angle <= 6 * kRibDegrees; angle += kRibDegrees) {
    const double y = wheel.Centre().y + SinDeg(angle) * wheel.height / 2;
    canvas.Line({wheel.x, y}, {wheel.Right(), y}, {kSkirt, CosDeg(angle) * wheel.height / 36});
  }
}

// Fills the whole disc, so the inner control has to be drawn after it.
void DrawRing(Canvas& canvas, Point centre, double radius, double angle) {
  DrawSkirt(canvas, centre, radius);
  canvas.Line(centre + Toward(angle) * (0.6 * radius), centre + Toward(angle) * radius, {kWhiteLight, radius / 10});
}

void DrawSlot(Canvas& canvas, Rect box) {
  canvas.FillRoundedRectangle(box.Grown(box.width / 10), 0.6 * box.width, Shaded(kPlate, -0.4));
  canvas.FillRoundedRectangle(box, box.width / 2, kFrame.Scaled(0.5));
}

void DrawStem(Canvas& canvas, Point pivot, Point handle, double width) {
  canvas.FillEllipse(Rect::Around(pivot, width / 2), kSteel.Scaled(0.7));
  canvas.Line(pivot, handle, {kSteel.Scaled(0.7), width});
  canvas.Line(pivot, handle, {kSteel.Scaled(1.15), width / 2.5});
}

}  // namespace k40::artwork
