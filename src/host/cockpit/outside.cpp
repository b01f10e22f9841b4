/*
 * Paints the view ahead from the aircraft's position and attitude: sky, ground, a patchwork of
 * fields, haze and nearby runways. Everything on the ground goes through Eye, which turns latitude
 * and longitude into feet around the aircraft, cuts off what is too near or behind, and projects
 * the rest around the boresight. Bank is applied once, by rotating the canvas, so the other code
 * can treat the horizon as level. Later layers cover earlier ones, so the order of drawing
 * matters. Nothing is kept between frames.
 */
#include <algorithm>
#include <cmath>

#include "host/aircraft/airframe.h"
#include "host/cockpit/gauges.h"
#include "host/simulator.h"
#include "host/world/earth.h"
#include "support/canvas.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr Size kSize{730, 410};

// Where the head-up display has the aircraft's nose, and its units to a radian across and up.
constexpr Point kBoresight = kHudGlass.Corner() + Point{240, 155};
constexpr Point kFocalLength{Degrees(14), Degrees(22.5)};

// Project divides by depth, so ground is cut off at this distance ahead of the eye, well before
// the depth reaches zero.
constexpr double kNearestFt = 20;
constexpr double kRunwaysSeenNm = 25;
constexpr double kRunwayHalfWidthFt = 75;
constexpr double kFeetPerDegree = 60 * kFeetPerNm;
constexpr double kBeyondTheFrame = 3000;

// All rather dark, for the green symbols to stand out.
constexpr Color kZenith{26, 56, 112};
constexpr Color kHaze{112, 136, 166};
constexpr Color kFields[] = {{56, 70, 46}, {64, 76, 48}, {48, 62, 44}, {74, 74, 52}};
constexpr Color kAsphalt{44, 45, 49};
constexpr Color kMarking{214, 214, 208};

// The pilot's eye over flat ground. Ground points are feet east and north of it. Bank is left to the canvas.
class Eye {
 public:
  // An altitude below the ground counts as standing on it, so the eye is never lower than the gear
  // height.
  Eye(const Motion& motion, double ground_ft)
      : motion_(motion), height_ft_(std::max(motion.altitude_ft - ground_ft, 0.0) + kGearHeightFt) {}

  double height_ft() const { return height_ft_; }
  LatLon position() const { return motion_.position; }
  // Heights grow downwards, so raising the nose lowers the horizon. The limit keeps the tangent
  // from running away towards 90 degrees.
  double HorizonY() const { return kBoresight.y + kFocalLength.y * TanDeg(LimitMagnitude(motion_.pitch, 60)); }

  // Degrees of longitude shrink with the cosine of the eye's own latitude: at 60 degrees, 0.1 of
  // longitude is as wide as 0.05 of latitude. Wrap180 keeps places across the 180th meridian near,
  // so from 179.9 to -179.9 is 0.2 degrees and not -359.8.
  Point OnGround(LatLon place) const {
    return Point{Wrap180(place.lon - position().lon) * CosDeg(position().lat), place.lat - position().lat} *
           kFeetPerDegree;
  }

  // Leaves out what lies behind the eye.
  void FillGround(Canvas& canvas, Points corners, Color color) const {
    std::vector<Point> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point from = corners[i];
      const Point to = corners[(i + 1) % corners.size()];
      const double from_depth = Depth(from) - kNearestFt;
      const double to_depth = Depth(to) - kNearestFt;
      if (from_depth >= 0) outline.push_back(Project(from));
      // The edge crosses the near limit, so the crossing point joins the outline. With 100 ft
      // beyond the limit at one end and 80 ft short of it at the other, it lies 100 / 180 of the
      // way along. Opposite signs also mean that the divisor cannot be zero.
      if (from_depth * to_depth < 0)
        outline.push_back(Project(from + (to - from) * (from_depth / (from_depth - to_depth))));
    }
    // Fewer than three points remain when the whole shape is too near or behind.
    if (outline.size() >= 3) canvas.FillPolygon(outline, color);
  }

 private:
  double Ahead(Point ground) const { return ground.x * SinDeg(motion_.heading) + ground.y * CosDeg(motion_.heading); }
  // Distance along the line of sight, not along the ground: with the nose up, ground at a given
  // distance has less depth.
  double Depth(Point ground) const {
    return Ahead(ground) * CosDeg(motion_.pitch) - height_ft_ * SinDeg(motion_.pitch);
  }

  // Call it only for points that FillGround has found or cut to be at least kNearestFt deep.
  Point Project(Point ground) const {
    constexpr double kFarOff = 1e5;  // within the rasteriser's range
    const double right = ground.x * CosDeg(motion_.heading) - ground.y * SinDeg(motion_.heading);
    const double down = Ahead(ground) * SinDeg(motion_.pitch) + height_ft_ * CosDeg(motion_.pitch);
    return kBoresight + Point{LimitMagnitude(kFocalLength.x * right / Depth(ground), kFarOff),
                              LimitMagnitude(kFocalLength.y * down / Depth(ground), kFarOff)};
  }

  Motion motion_;
  double height_ft_;
};

// A patchwork that stays put on the earth. From higher up the fields are larger, so that as few reach as far.
void DrawFields(Canvas& canvas, const Eye& eye) {
  constexpr int kReach = 12;
  // The side is a power of two in degrees, at least three times the eye's height, so it changes
  // only when the height passes a threshold. At 10,000 ft three heights are 0.082 degrees, which
  // gives 1/8. Below about 950 ft it stays at 1/128.
  const double degrees = std::exp2(std::max(-7.0, std::ceil(std::log2(3 * eye.height_ft() / kFeetPerDegree))));
  // Floor comes first because truncation alone would round southern and western positions towards
  // zero and make row 0 twice as large.
  const int own_row = Truncate(std::floor(eye.position().lat / degrees));
  const int own_column = Truncate(std::floor(eye.position().lon / degrees));
  for (int row = own_row - kReach; row <= own_row + kReach; ++row) {
    for (int column = own_column - kReach; column <= own_column + kReach; ++column) {
      // The shade depends only on row and column, so a field keeps its colour from frame to frame.
      // Unsigned arithmetic lets the products wrap, and takes negative rows and columns too.
      const unsigned shade = ((row * 73'856'093U) ^ (column * 19'349'663U)) / 7 % std::size(kFields);
      // DrawOutside has already filled the ground with this colour.
      if (shade == 0) continue;
      const Point a = eye.OnGround({row * degrees, column * degrees});
      const Point b = eye.OnGround({(row + 1) * degrees, (column + 1) * degrees});
      eye.FillGround(canvas, {a, {b.x, a.y}, b, {a.x, b.y}}, kFields[shade]);
    }
  }
}

// A strip of a runway: x is feet right of the centre line, y feet past the threshold.
void FillStrip(Canvas& canvas, const Eye& eye, const Runway& runway, Rect strip, Color color) {
  const Point threshold = eye.OnGround(runway.threshold);
  const Point along{SinDeg(runway.true_course), CosDeg(runway.true_course)};
  // `along` turned a quarter to the right gives the way across: on a course of 90 degrees it
  // points south.
  const auto at = [&](double x, double y) { return threshold + Point{along.y, -along.x} * x + along * y; };
  eye.FillGround(canvas,
                 {at(strip.x, strip.y), at(strip.Right(), strip.y), at(strip.Right(), strip.Bottom()),
                  at(strip.x, strip.Bottom())},
                 color);
}

// Each end marks its own half.
void DrawMarkings(Canvas& canvas, const Eye& eye, const Runway& runway) {
  const auto mark = [&](Rect strip) { FillStrip(canvas, eye, runway, strip, kMarking); };
  for (double y = 300; y < runway.length_ft / 2; y += 200) mark({-1.5, y, 3, 120});
  // For the left side the widths are negative too, so each strip grows outwards from its inner
  // edge: the edge line runs from 72 to 75 ft on both sides.
  for (const int side : {-1, 1}) {
    mark({side * (kRunwayHalfWidthFt - 3), 0, side * 3, runway.length_ft / 2});
    mark({side * 36, 1000, side * 30, 150});
    for (int bar = 0; bar < 5; ++bar) mark({side * (8 + 12 * bar), 20, side * 6, 150});
  }
}

void DrawRunways(Canvas& canvas, const Eye& eye, const Scenery& scenery) {
  constexpr double kMarkingsSeenNm = 6;
  for (const Airport* airport : scenery.nearby_airports()) {
    const double distance = DistanceNm(eye.position(), airport->position);
    if (distance > kRunwaysSeenNm) continue;
    // All the asphalt of an airport goes down before its markings, or a crossing runway or the
    // opposite end would paint over them.
    for (const Runway& runway : airport->runways) {
      FillStrip(canvas, eye, runway, {-kRunwayHalfWidthFt, 0, 2 * kRunwayHalfWidthFt, runway.length_ft}, kAsphalt);
    }
    if (distance > kMarkingsSeenNm) continue;
    for (const Runway& runway : airport->runways) DrawMarkings(canvas, eye, runway);
  }
}

// Right across the picture, between two heights.
Rect Band(double from, double to) { return Rect::Between({-kBeyondTheFrame, from}, {kBeyondTheFrame, to}); }

// Both the sky and the haze are shaded in steps, as a gradient brush does not turn with the horizon.
void DrawSky(Canvas& canvas, double horizon) {
  constexpr int kSteps = 60;
  constexpr double kStepHeight = 4;
  canvas.FillRectangle(Band(horizon - kBeyondTheFrame, horizon), kZenith);
  // Runs downwards from 240 units above the horizon, nearly zenith blue, to full haze at the
  // horizon. Each band is 2 units taller than its step, so no gap shows between them; the ground
  // covers the last overhang.
  for (int step = 1; step <= kSteps; ++step) {
    const auto mix = [part = 1.0 * step / kSteps](std::uint8_t from, std::uint8_t to) {
      return static_cast<std::uint8_t>(std::lerp(from, to, part));
    };
    const Color color{mix(kZenith.r, kHaze.r), mix(kZenith.g, kHaze.g), mix(kZenith.b, kHaze.b)};
    const double top = horizon - (kSteps + 1 - step) * kStepHeight;
    canvas.FillRectangle(Band(top, top + kStepHeight + 2), color);
  }
}

void DrawHaze(Canvas& canvas, double horizon, double height_ft) {
  constexpr int kLayers = 12;
  // The haze deepens by a unit for every 15 ft: 40 units at 600 ft, and 70 from 1,050 ft up.
  const double depth = std::clamp(height_ft / 15, 5.0, 70.0);
  for (int layer = 1; layer <= kLayers; ++layer) {
    // Every layer starts at the horizon, so all twelve overlap there and only the deepest reaches
    // the lower edge, which fades the haze out.
    canvas.FillRectangle(Band(horizon, horizon + depth * layer / kLayers), kHaze.WithAlpha(18));
  }
}

void DrawOutside(Canvas& canvas, const AircraftState& aircraft, const Scenery& scenery) {
  const Eye eye(aircraft.motion, aircraft.air_data.ground_ft);
  const double horizon = eye.HorizonY();
  // Clipped before the rotation, so that the frame stays upright while the picture turns.
  canvas.Clip(Rect{0, 0, kSize.width, kSize.height});
  canvas.RotateAbout(kBoresight, -aircraft.motion.bank);
  DrawSky(canvas, horizon);
  canvas.FillRectangle(Band(horizon, horizon + kBeyondTheFrame), kFields[0]);
  DrawFields(canvas, eye);
  DrawHaze(canvas, horizon, eye.height_ft());
  // Comes after the haze, so that distant runways are not dimmed by it.
  DrawRunways(canvas, eye, scenery);
}

}  // namespace

Gauge OutsideGauge(Simulator& simulator) {
  const auto paint = [&aircraft = simulator.aircraft](Canvas& canvas) {
    aircraft.With([&](const AircraftState& state) { DrawOutside(canvas, state, aircraft.scenery()); });
  };
  return {.name = "OUTSIDE", .size = kSize, .elements = {{.paint = paint}}};
}

}  // namespace k40::sim
