/*
 * Builds a flight bag's gauge: the painted bezel, the mouse rectangles of its keys and the touch
 * area of its screen. The key table and the line key formula feed both the painting and the mouse
 * rectangles, so a key's picture and its click area move together. Clicks on keys run their
 * actions directly, while events on the screen are scaled to canvas units and handed to
 * OnEfbScreenMouse. A mouse-only gauge gets neither a screen area nor key rectangles, just the
 * touch area.
 */
#include "efb/bezel/bezel.h"

#include "common/config.h"
#include "efb/bezel/keys.h"
#include "efb/bezel/screen_mouse.h"
#include "efb/charts.h"
#include "efb/state.h"
#include "efb/touch.h"
#include "support/artwork/artwork.h"
#include "support/numbers.h"
#include "support/panel_gauge.h"

namespace k40::deck {
namespace {

constexpr Size kBezelSize{431, 555};
constexpr Rect kScreen{45, 55, 338, 446};
constexpr Rect kPowerKey{397, 31, 28, 28};
constexpr Rect kPowerLight{403, 64, 16, 4};
constexpr Rect kBrightnessRocker{11, 31, 42, 48};
constexpr int kLineKeyTops[] = {103, 155, 208, 261, 314, 366, 418, 472};
// Both columns share the same heights, so 8 tops make 16 keys.
constexpr int kLineKeyCount = 2 * Count(kLineKeyTops);
constexpr MouseFlags kOnce = mouse::kLeftClick;
constexpr MouseFlags kWhileHeld = mouse::kLeftClick | mouse::kRepeat;

// Unlike the cockpit's XFR key, this one acts on every page.
void ToggleNightCharts() { config.EfbNiteChart = !config.EfbNiteChart; }

// The angle is a template argument so that each direction is a plain function which the key table
// can point to. The rotation stays on the canvas, and the caller has to save and restore it.
template <int kDegreesFromUp>
void DrawArrow(Canvas& canvas) {
  canvas.Rotate(kDegreesFromUp);
  canvas.FillPolygon({{0, -6}, {5, 0}, {1.6, 0}, {1.6, 6}, {-1.6, 6}, {-1.6, 0}, {-5, 0}}, artwork::kLettering);
}

template <int kWay>
void DrawMagnifier(Canvas& canvas) {
  const Pen pen{artwork::kLettering, 1.3};
  canvas.Ellipse(Rect::Around({-1, -1}, 5), pen);
  canvas.Line({2.6, 2.6}, {7, 6.5}, {artwork::kLettering, 2});
  artwork::DrawPlusOrMinus(canvas, {-1, -1}, 2.8, kWay);
}

struct FunctionKey {
  Rect box;
  void (*action)();
  MouseFlags mask;
  const char* name;
  void (*draw_sign)(Canvas&) = nullptr;  // around the origin, in place of a name
};
constexpr FunctionKey kFunctionKeys[] = {
    {{62, 15, 32, 22}, OnEfbMenuKey, kOnce, "MENU"},
    {{118, 15, 32, 22}, OnEfbRedirectKey, kOnce, "", DrawArrow<270>},
    {{173, 15, 32, 22}, OnEfbPageUpKey, kOnce, "PGUP"},
    {{228, 15, 32, 22}, OnEfbPageDownKey, kOnce, "PGDN"},
    {{340, 15, 32, 22}, OnEfbEnterKey, kOnce, "ENTER"},
    {{283, 15, 28, 28}, ToggleNightCharts, kOnce, "XFR"},
    {{61, 520, 32, 20}, EfbChartZoomIn, kWhileHeld, "", DrawMagnifier<1>},
    {{117, 520, 32, 20}, EfbChartZoomOut, kWhileHeld, "", DrawMagnifier<-1>},
    {{172, 520, 32, 20}, OnEfbUpKey, kWhileHeld, "", DrawArrow<0>},
    {{228, 520, 32, 20}, OnEfbDownKey, kWhileHeld, "", DrawArrow<180>},
    {{284, 520, 32, 20}, EfbChartPanLeft, kWhileHeld, "", DrawArrow<270>},
    {{340, 520, 32, 20}, EfbChartPanRight, kWhileHeld, "", DrawArrow<90>},
};

// L1 to L8, then R1 to R8, from 0.
constexpr Rect LineKeyBox(int index) {
  // The remainder picks the height and the comparison picks the column: index 10 is not below 8,
  // so x is 399, and 10 % 8 = 2 gives the top 208.
  return {index < Count(kLineKeyTops) ? 11 : 399, kLineKeyTops[index % Count(kLineKeyTops)], 22, 16};
}

void PaintBezel(Canvas& canvas, Side side) {
  artwork::DrawPlate(canvas, FaceOf(kBezelSize), 4);
  canvas.FillRoundedRectangle(kScreen.Grown(5), 5, artwork::kFrame);
  for (const FunctionKey& key : kFunctionKeys) {
    artwork::DrawKey(canvas, key.box, key.name, 7.5);
    if (!key.draw_sign) continue;
    // Saved for each key, as otherwise the shift, and the turn of an arrow, would carry over to
    // the keys painted next.
    const auto scope = canvas.Save();
    canvas.Translate(key.box.Centre());
    key.draw_sign(canvas);
  }
  for (int index = 0; index < kLineKeyCount; ++index) {
    const Rect box = LineKeyBox(index);
    artwork::DrawKey(canvas, box, "", 7.5);
    canvas.Line(box.Centre() - Point{6, 0}, box.Centre() + Point{6, 0}, {artwork::kLettering, 1.5});
  }
  artwork::DrawRoundButton(canvas, kPowerKey.Centre(), kPowerKey.width / 2, "PWR");
  // Lit while the unit is switched on, whether or not it has the AC power that its screen needs.
  artwork::DrawLightBar(canvas, kPowerLight, efb.unit[side].power);
  // The key is painted 26 wide, but clicks count over the rocker's full width of 42.
  artwork::DrawKey(canvas, {kBrightnessRocker.x, kBrightnessRocker.y, 26, kBrightnessRocker.height}, "BRT\n\nDIM", 7.5);
  artwork::DrawLabel(canvas, "DSPL", {28, 25}, 7);
}

std::vector<MouseRect> KeyRects(Side side) {
  std::vector<MouseRect> rects;
  for (const FunctionKey& key : kFunctionKeys) rects.push_back(PushBox(key.box, key.action, key.mask));
  rects.push_back(PushBox(kPowerKey, [side] { OnEfbPowerButton(side); }));
  // The mouse button sets the direction, not the place of the click: right is brighter, left is
  // dimmer.
  rects.push_back({kBrightnessRocker, mouse::kEitherClick | mouse::kRepeat,
                   [](Point, MouseFlags event) { StepEfbBrightness(event == mouse::kRightClick ? 1 : -1); }});
  for (int index = 0; index < kLineKeyCount; ++index) {
    // EfbKey counts from 1, so index 0 raises key 1 and index 8, the first on the right, raises
    // key 9.
    rects.push_back(PushBox(LineKeyBox(index), [=] { RaiseEfbKey(side, static_cast<EfbKey>(index + 1)); }));
  }
  return rects;
}

MouseRect ScreenRect(Side side, EfbPlacement placement) {
  const bool is_mouse_only = placement == EfbPlacement::MouseOnly;
  // A tap counts at its release on a pop-up and on the first officer's mouse-only gauge. Panels on
  // both sides and the captain's mouse-only gauge use the point of the press.
  const bool taps_at_release = placement == EfbPlacement::PopUp || (is_mouse_only && side == Side::Fo);
  const ChartTapPoint tap_point = taps_at_release ? ChartTapPoint::Release : ChartTapPoint::Press;
  const MouseFlags mask = kWhileHeld | mouse::kLeftDrag | mouse::kLeftRelease | mouse::kMove | mouse::kWheelUp |
                          mouse::kWheelDown | (is_mouse_only ? 0 : mouse::kLeftDouble);
  return {kScreen, mask, [=](Point in_box, MouseFlags event) {
            // The bezel's screen box and the canvas differ in size, so the place is taken as a
            // fraction: x 169 of 338 becomes half of kEfbWidth.
            const Point at{in_box.x / kScreen.width * kEfbWidth, in_box.y / kScreen.height * kEfbHeight};
            OnEfbScreenMouse(side, tap_point, at, event);
          }};
}

}  // namespace

Gauge EfbBezelGauge(Side side, EfbPlacement placement) {
  Gauge gauge = PanelGauge("", kBezelSize, [side](Canvas& canvas) { PaintBezel(canvas, side); });
  if (placement != EfbPlacement::MouseOnly) {
    gauge.screen = kScreen;
    gauge.mouse_rects = KeyRects(side);
  }
  // Comes after the keys in the list. The rocker's box reaches to x 53 and y 79, over the screen's
  // corner at (45, 55), so another order could change which of the two gets a click there.
  gauge.mouse_rects.push_back(ScreenRect(side, placement));
  return gauge;
}

}  // namespace k40::deck
