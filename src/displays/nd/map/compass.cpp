/*
 * Draws the compass around the map origin: arc, turned rose, track line and range ticks on a MAP,
 * or two plain circles on a PLAN. One layout row, chosen by size and map format, gives the
 * distances, and the rose turns under a fixed track line that points straight up. Without an
 * aligned IRS little is left: the half-size map keeps its traffic ring and swath lines, the
 * full-size one draws nothing. RoseNumberBoxes repeats the rose's placing of numbers without
 * drawing, so the two must change together.
 */
#include <cmath>

#include "controls/state/electrical.h"
#include "displays/nd/map/symbol_parts.h"
#include "displays/nd/map/symbology.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kExpandedRoseHalfAngle = 75;
constexpr int kSwathHalfWidth = 8;

// Distances from the map origin.
struct CompassLayout {
  // Inner end of the ticks at whole tens. The ticks at odd fives start 5 units inside the compass
  // radius instead.
  int major_tick_from;
  int numbers_at;
  int track_from;  // the track line, ahead
  int track_to;
  // The line behind the aircraft is drawn only when its far end, back_track_to, is above zero.
  int back_track_from = 0;
  int back_track_to = 0;
  int range_tick_step = 0;
};

constexpr PerMapFormat<CompassLayout> kHalfCompass{
    .expanded = {290, 290, 0, 310, 0, 0, 75},
    .centred = {95, 94, 0, 107, 0, 90, 45},
    .expanded_vsd = {170, 170, 0, 190, 0, 0, 45},
    .centred_vsd = {85, 82, 0, 90, 0, 90, 45},
};

constexpr PerMapFormat<CompassLayout> kFullCompass{
    .expanded = {290, 290, 0, 310, 0, 0, 75},
    .centred = {140, 140, 0, 150, 0, 0, 75},
    .expanded_vsd = {170, 170, 0, 190, 0, 0, 45},
    .centred_vsd = {85, 83, 10, 90, 30, 92, 45},
};

// The strip of ground that the VSD shows. On a lateral path it follows the route instead.
void DrawSwathLines(Canvas& canvas, const NdMapView& view) {
  if (view.IsPlan() || !view.vsd || FollowsLateralPath()) return;
  for (const int x : {-kSwathHalfWidth, kSwathHalfWidth}) {
    canvas.Line({x, 0}, {x, -view.layout.compass_radius}, {Cyan(), 1, kDashed});
  }
}

void DrawPlanCircles(Canvas& canvas, const NdMapView& view) {
  // Repeated passes over the same circles make them bolder; only the half-size centred PLAN gets
  // by with one.
  const int passes = view.centred && !view.full_size ? 1 : kBoldPasses;
  for (int pass = 0; pass < passes; ++pass) {
    for (const double part : {0.25, 0.5}) canvas.Ellipse(Rect::Around({}, part * view.layout.range_radius), ArcPen());
  }
}

void DrawCompassArc(Canvas& canvas, const NdMapView& view) {
  const Rect circle = Rect::Around({}, view.layout.compass_radius);
  // Angles run clockwise from three o'clock, so 270 is straight up and the VSD arc spans 210 to
  // 330.
  StrokeTwice(canvas, view.vsd ? Path().Arc(circle, 210, 120) : Path().Arc(circle, 200, 142), ArcPen());
}

constexpr double kRoseNumberSize = 12;

const CompassLayout& CompassOf(const NdMapView& view) {
  return (view.full_size ? kFullCompass : kHalfCompass).Of(view);
}

// Shared by the ticks, the numbers and their boxes. An expanded map shows only what lies less than
// 75 degrees to either side of the track; a centred one shows the full circle.
bool IsRoseNumberShown(const NdMapView& view, double turn) {
  return view.centred || std::abs(turn) < kExpandedRoseHalfAngle;
}

void DrawRoseNumber(Canvas& canvas, int degrees, double turn, const CompassLayout& compass) {
  const auto scope = canvas.Save();
  canvas.Rotate(turn);
  // North reads 36 rather than 0. A single figure, such as 3 for 030, starts closer to the middle
  // line than two figures do.
  const int number = degrees == 0 ? 36 : degrees / 10;
  canvas.Text(Format("%d", number), {number >= 10 ? -9 : -6, -compass.numbers_at}, MapLabel(kRoseNumberSize));
}

void DrawRose(Canvas& canvas, const NdMapView& view, const CompassLayout& compass) {
  const auto scope = canvas.Save();
  // The full-size expanded VSD map gets its own wedge here, since DrawCompass clips only the
  // half-size map.
  if (view.full_size && view.vsd && !view.centred) canvas.Clip(kVsdWedge.Outline());
  const double radius = view.layout.compass_radius;
  const double track = MapUpTrack();
  Path ticks;
  for (int degrees = 0; degrees < 360; degrees += view.centred ? 10 : 5) {
    // Wrapping keeps the angle comparable with the limit on both sides of north: with a track of
    // 350, the 10 degree mark comes out as 20 to the right and not as -340.
    const double turn = Wrap180(degrees - track);
    if (!IsRoseNumberShown(view, turn)) continue;
    const Point outward{SinDeg(turn), -CosDeg(turn)};
    // Ticks are collected in one path in unturned map coordinates, while each number turns the
    // canvas within its own saved scope. That scope keeps one number's turn from adding to the
    // next.
    ticks.MoveTo(outward * (degrees % 10 == 0 ? compass.major_tick_from : radius - 5)).LineTo(outward * radius);
    if (degrees % 30 == 0) DrawRoseNumber(canvas, degrees, turn, compass);
  }
  canvas.Stroke(ticks, ArcPen());
  // A second stroke of the same path thickens the ticks on the half-size map, except on its
  // centred VSD format.
  if (!view.full_size && !(view.centred && view.vsd)) canvas.Stroke(ticks, ArcPen());
}

void DrawTrackLine(Canvas& canvas, const NdMapView& view, const CompassLayout& compass) {
  const bool thin = !view.full_size && view.centred && !view.vsd;
  canvas.Line({0, -compass.track_from}, {0, -compass.track_to}, thin ? Pen(White()) : ArcPen());
  if (compass.back_track_to > 0) canvas.Line({0, compass.back_track_from}, {0, compass.back_track_to}, ArcPen());

  const auto tick = [&](int steps_ahead) {
    const int y = -steps_ahead * compass.range_tick_step;
    canvas.Line({-4, y}, {4, y}, ArcPen());
  };
  if (view.centred) {
    for (const int step : {1, -1}) tick(step);
  } else {
    // Three ticks split the range into quarters: with a step of 75 they lie at 75, 150 and 225 of
    // a range radius of 300. A centred map has one tick ahead and one behind.
    for (const int step : {1, 2, 3}) tick(step);
  }
}

}  // namespace

void DrawCompass(Canvas& canvas, const NdMapView& view) {
  const auto scope = canvas.Save();
  const bool aligned = IsAnyIrsAligned();
  if (!view.full_size) {
    // This clip holds for everything below, up to the end of the function. The traffic ring must
    // come before the alignment check to show without an aligned IRS.
    canvas.Clip(view.layout.clip.Outline());
    DrawTrafficRangeRing(canvas, view);
  }
  if (aligned || !view.full_size) DrawSwathLines(canvas, view);
  if (!aligned) return;
  if (view.IsPlan()) return DrawPlanCircles(canvas, view);

  const CompassLayout& compass = CompassOf(view);
  if (!view.centred) DrawCompassArc(canvas, view);
  DrawRose(canvas, view, compass);
  DrawTrackLine(canvas, view, compass);
}

// Empty on a PLAN or without an aligned IRS, when no numbers are drawn either.
std::vector<Rect> RoseNumberBoxes(const NdMapView& view) {
  if (view.IsPlan() || !IsAnyIrsAligned()) return {};
  // Upright boxes around the turned numbers, two figures wide.
  constexpr double kHalfWidth = 0.6 * kRoseNumberSize + 1;
  constexpr double kHalfHeight = kRoseNumberSize / 2 + 1;
  // Numbers hang inward from numbers_at, so their middle is half the text size closer to the
  // origin. For a numbers_at of 94 that is 88, and a number straight ahead gets a box from {-8.2,
  // -95}, 16.4 wide and 14 high.
  const double middle = CompassOf(view).numbers_at - kRoseNumberSize / 2;
  std::vector<Rect> boxes;
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const double turn = Wrap180(degrees - MapUpTrack());
    if (!IsRoseNumberShown(view, turn)) continue;
    const Point centre = Point{SinDeg(turn), -CosDeg(turn)} * middle;
    boxes.push_back({centre.x - kHalfWidth, centre.y - kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight});
  }
  return boxes;
}

}  // namespace k40::deck
