#include <array>
#include <cmath>

#include "displays/nd/data_blocks/sections.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFullScaleFt = 400;
constexpr double kMostReadoutFt = 9999;
constexpr int kScaleReach = 30;  // units from the centre tick to each end
constexpr int kPointerStop = 32;

// Left of the scale line, from the top: "RNP", "400", "ANP", "75". Without the VSD some stand a unit further out.
using LabelLefts = std::array<int, 4>;
constexpr LabelLefts kAligned{-18, -18, -18, -18};
// Our display font is wide enough that a three-letter label from those places runs into the scale line; all four
// stand this much further out, which leaves the line's width between them and it, as the diamond has on its side.
// The black box grows by as much, so that the labels stand as far over it as before.
constexpr int kLabelsOut = 2;

struct ScaleLayout {
  Point centre;  // of the scale line
  Point above_readout;
  Point below_readout;
  int end_tick_length = 9;
  LabelLefts label_lefts = kAligned;
};

constexpr PerMapFormat<ScaleLayout> kHalfScales{
    .expanded = {{125, 100}, {108, 140}, {103, 52}, 9, {-18, -19, -19, -19}},
    .centred = {{125, 100}, {108, 140}, {103, 52}, 9, {-18, -19, -19, -19}},
    .expanded_vsd = {{125, -20}, {108, 20}, {108, -70}},
    .centred_vsd = {{125, -80}, {108, -40}, {108, -130}, 15},
};

constexpr PerMapFormat<ScaleLayout> kFullScales{
    .expanded = {{265, -20}, {252, 20}, {252, -67}, 9, {-19, -19, -18, -18}},
    .centred = {{265, -20}, {252, 20}, {252, -67}, 9, {-19, -19, -18, -18}},
    .expanded_vsd = {{265, -170}, {252, -130}, {252, -218}},
    .centred_vsd = {{265, -170}, {252, -130}, {252, -218}},
};

struct ScaleLabel {
  const char* text;
  double y;
};
constexpr ScaleLabel kScaleLabels[] = {{"RNP", -21}, {"400", -11}, {"ANP", 4}, {"75", 14}};

void DrawScale(Canvas& canvas, const ScaleLayout& scale) {
  const Pen pen{White(), 2};
  canvas.Line({0, -kScaleReach - 1}, {0, kScaleReach + 1}, pen);
  canvas.Line({-15, 0}, {0, 0}, pen);
  for (const int y : {-kScaleReach, kScaleReach}) canvas.Line({-scale.end_tick_length, y}, {0, y}, pen);
  for (std::size_t i = 0; i < std::size(kScaleLabels); ++i) {
    canvas.Text(kScaleLabels[i].text, {double(scale.label_lefts[i] - kLabelsOut), kScaleLabels[i].y}, Bold(9, Green()));
  }
}

// The diamond is the path; its bar reaches the full scale above and below it.
void DrawPathPointer(Canvas& canvas, double y) {
  constexpr Point kDiamond[] = {{0, -4}, {5, 0}, {0, 4}, {-5, 0}};
  const Pen pen{Magenta(), 2};
  canvas.Clip(Rect{0, -40, 17, 80});
  canvas.Translate({8, y});
  canvas.Line({0, -kScaleReach}, {0, kScaleReach}, pen);
  for (const int end : {-kScaleReach, kScaleReach}) canvas.Line({1, end}, {-4, end}, pen);
  canvas.FillPolygon(kDiamond, Black());
  canvas.Polygon(kDiamond, pen);
}

}  // namespace

void DrawVerticalDeviation(Canvas& canvas, const NdMapView& view) {
  if (!vnav.tod || !HasActiveLeg()) return;
  const ScaleLayout& scale = (view.full_size ? kFullScales : kHalfScales).Of(view);
  canvas.FillRectangle(Rect{-15 - kLabelsOut, -45, 25 + kLabelsOut, 90}.Moved(scale.centre), Black());
  const bool on_segment = vnav.dist_from_tod_to_bod > vnav.dist_from_bod;
  if (!on_segment && !view.full_size) return;

  const double above_ft = on_segment ? LimitMagnitude(flight.plane_alt - vnav.desc_grad_alt, kMostReadoutFt) : 0;
  const bool off_scale = std::abs(above_ft) >= kFullScaleFt;
  if (off_scale) {
    canvas.Text(Format("%4d0", Truncate(std::abs(above_ft)) / 10),
                above_ft > 0 ? scale.above_readout : scale.below_readout, Bold(9));
  }
  const auto scope = canvas.Save();
  canvas.Translate(scale.centre);
  DrawScale(canvas, scale);
  DrawPathPointer(canvas, off_scale ? std::copysign(kPointerStop, above_ft) : above_ft / kFullScaleFt * kScaleReach);
}

}  // namespace k40::deck
