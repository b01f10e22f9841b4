/*
 * Draws the vertical situation display in the lower part of a display window. DrawVsd picks the
 * layout for a half or full window, and FrameOf turns the selected range and the aircraft's
 * altitude into the scales that the other drawing functions share. After the selected altitude's
 * digits, the canvas is shifted to the distance axis, and the remaining coordinates count from
 * there. Later drawings cover earlier ones: strips, scales, terrain, route, aircraft and finally
 * the altitude pointer.
 */
#include <algorithm>

#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/nd/display.h"
#include "displays/nd/vsd/frame.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Point kVsdOrigin{82, 400};
constexpr double kShortestRangeNm = 5;
constexpr double kStepFtPerRangeNm = 200;
constexpr double kLargestStepFt = 16000;
constexpr int kUnitsPerStep = 28;
constexpr int kUnitsPerRange = 208;
constexpr int kHighestAircraft = 70;  // units above the axis; from there on the scale moves instead
constexpr int kScaleTop = -95;
constexpr int kHighestTick = -115;
constexpr int kLowestTick = 40;
constexpr double kFlightPathAboveKt = 100;

struct VsdLayout {
  int width;
  int scale_edge_x;  // where the grey strip of the altitude scale ends
  int scale_height;
  int short_tick_length;
  int aircraft_x;
  int aircraft_height;
  int distance_ticks;
  Rect profile;
};

constexpr VsdLayout kHalfVsd{kHalfWidth, -39, 100, 5, -16, 8, 5, {-40, -112, 240, 112}};
constexpr VsdLayout kFullVsd{kDuWidth, -34, 120, 4, -8, 12, 10, {-32, -112, 514, 112}};

// A range of 10 NM gives a step of 2000 ft for 28 units, and 20.8 units for each mile. At 3000 ft
// sea level stays on the axis and the aircraft sits 42 units above it. At 10000 ft, 140 units up,
// sea level moves 70 units below the axis, which holds the aircraft at 70. The shortest range also
// keeps both divisors above zero.
VsdFrame FrameOf(DuWindow window, const VsdLayout& layout) {
  VsdFrame frame;
  frame.side = window.PilotSide();
  frame.full_size = window.IsFullSize();
  frame.range_nm = std::max(kShortestRangeNm, efis[frame.side].rng_nm);
  frame.altitude_step_ft = Truncate(std::min(frame.range_nm * kStepFtPerRangeNm, kLargestStepFt));
  frame.units_per_ft = double{kUnitsPerStep} / frame.altitude_step_ft;
  frame.units_per_nm = kUnitsPerRange / frame.range_nm;
  frame.zero = {layout.aircraft_x, std::max(Truncate(flight.plane_alt * frame.units_per_ft) - kHighestAircraft, 0)};
  return frame;
}

void DrawSelectedAltitudeDigits(Canvas& canvas) {
  // A negative selection shows as zero; 12500 is split into "12" and "500", in two sizes.
  const int selected = std::max(Round(host_ap.apalt), 0);
  canvas.Text(Format("%2d", selected / 1000), {0, 291}, Bold(13, Magenta()));
  canvas.Text(Format("%03d", selected % 1000), {16, 294}, Bold(10, Magenta()));
}

void DrawAltitudeScale(Canvas& canvas, const VsdFrame& frame, const VsdLayout& layout) {
  constexpr int kUnitsPerTick = kUnitsPerStep / 2;
  const auto scope = canvas.Save();
  canvas.Clip(Rect{-kVsdOrigin.x, kScaleTop, 48, layout.scale_height});
  // Starts near the lower edge instead of at sea level. With sea level at 70, (70 - 40) / 14 gives
  // tick 2, and with it at 0 the negative result is raised to tick 0.
  const int first = std::max(Truncate(frame.zero.y - kLowestTick) / kUnitsPerTick, 0);
  for (int tick = first; frame.zero.y - kUnitsPerTick * tick >= kHighestTick; ++tick) {
    const double y = frame.zero.y - kUnitsPerTick * tick;
    const bool numbered = tick % 2 == 0;
    const int x = layout.scale_edge_x;
    canvas.Line({x, y}, {x - (numbered ? 8 : layout.short_tick_length), y}, White());
    if (!numbered) continue;
    // Two ticks make one step, so at 2000 ft a step tick 12 reads 12 thousand. Multiplying before
    // dividing keeps steps such as 1500 ft from being cut to whole thousands too early.
    const int thousands = tick / 2 * frame.altitude_step_ft / 1000;
    canvas.Text(Format("%2d", thousands), {frame.full_size || thousands > 10 ? -83 : -82, y - 6}, Bold(13));
    canvas.Text("000", {-67, y - 4}, Bold(10));
  }
}

void DrawDistanceScale(Canvas& canvas, const VsdFrame& frame, const VsdLayout& layout) {
  // Five entries serve ticks 0 to 8, so a layout may have at most ten distance ticks.
  constexpr int kLabelOffsets[] = {-6, -8, -8, -8, -10};  // from every second tick
  for (int tick = 0; tick < layout.distance_ticks; ++tick) {
    const double distance = frame.range_nm * tick / 4;
    const int x = layout.aircraft_x + tick * kUnitsPerRange / 4;
    canvas.Line({x, 0}, {x, 5}, {White(), 2});
    if (tick % 2 != 0) continue;
    canvas.Text(Format("%g", distance), {x + kLabelOffsets[tick / 2], 12}, frame.full_size ? Bold(13) : VsdLabel());
  }
}

void DrawAircraft(Canvas& canvas, const VsdFrame& frame, const VsdLayout& layout) {
  const Point nose{frame.X(0), frame.Y(flight.plane_alt)};
  canvas.Polygon({nose, {-32, nose.y - layout.aircraft_height}, {-32, nose.y}}, {White(), 2});
  if (flight.ground_speed <= kFlightPathAboveKt) return;
  const double ahead_nm = frame.range_nm / 2;
  // The line shows where the present vertical speed leads within half the range. At 40 NM and 300
  // kt that is 20 NM or 4 minutes, so a descent of 1500 ft a minute ends 6000 ft lower. The speed
  // test above keeps the divisor away from zero.
  const double minutes = ahead_nm / flight.ground_speed * 60;
  canvas.Line(nose, {frame.X(ahead_nm), frame.Y(flight.plane_alt + minutes * flight.vert_spd)}, {White(), 2});
}

void DrawSelectedAltitudePointer(Canvas& canvas, const VsdFrame& frame, const VsdLayout& layout) {
  const auto scope = canvas.Save();
  canvas.Clip(Rect{-kVsdOrigin.x, kScaleTop, layout.width, -kScaleTop});
  // An altitude off the scale is held one unit outside the clip, so that part of the pointer still
  // shows at the edge while its dashed line disappears.
  canvas.Translate({layout.scale_edge_x, std::clamp(frame.Y(host_ap.apalt), kScaleTop - 1.0, 1.0)});
  canvas.Polygon({{-2, 0}, {-5, -3}, {-5, -6}, {0, -6}, {0, 6}, {-5, 6}, {-5, 3}}, {Magenta(), 2});
  canvas.Line({-2, 0}, {layout.width, 0}, VsdDashedPen(Magenta()));
}

}  // namespace

void DrawVsd(Canvas& canvas, DuWindow window) {
  const VsdLayout& layout = window.IsFullSize() ? kFullVsd : kHalfVsd;
  const VsdFrame frame = FrameOf(window, layout);
  canvas.Line({0, 286}, {layout.width, 286}, {White(), 2});
  DrawSelectedAltitudeDigits(canvas);

  canvas.Translate(kVsdOrigin);
  if (!frame.full_size) canvas.Line({0, 0}, {layout.profile.Right(), 0}, {White(), 2});
  canvas.FillRectangle({-kVsdOrigin.x, 0, layout.width, 24}, Grey());
  canvas.FillRectangle(Rect::Between({-kVsdOrigin.x, kScaleTop}, {layout.scale_edge_x, 24}), Grey());
  DrawAltitudeScale(canvas, frame, layout);
  DrawDistanceScale(canvas, frame, layout);
  {
    // The clip covers the profile alone; the pointer below reaches into the grey strip and sets
    // its own.
    const auto scope = canvas.Save();
    canvas.Clip(layout.profile);
    DrawVsdTerrainProfile(canvas, frame);
    DrawVsdRouteProfile(canvas, frame);
    DrawAircraft(canvas, frame, layout);
  }
  DrawSelectedAltitudePointer(canvas, frame, layout);
}

}  // namespace k40::deck
