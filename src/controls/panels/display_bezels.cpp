// The controls of the standby display and of the head-up display.
#include "controls/actions/efis.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "platform/key_events.h"

namespace k40::deck {
namespace {

using namespace artwork;

constexpr Size kStandbySize{140, 138};
constexpr Rect kStandbyScreen{23, 21, 100, 92};
constexpr Rect kBaroKnob{106, 106, 28, 28};

// Drawing and mouse areas both walk this table, so a key moved here moves in both.
constexpr struct {
  Rect box;
  const char* name;
  double text_size;
  void (*press)();
} kStandbyKeys[] = {
    {{34, 6, 27, 9}, "APP", 6, OnStbyAppButton},
    {{80, 6, 27, 9}, "HP/IN", 6, OnStbyBaroUnitsButton},
    {{5, 34, 10, 26}, "+", 10, OnStbyBrightnessIncrease},
    {{5, 80, 10, 26}, "-", 10, OnStbyBrightnessDecrease},
};

void DrawStandbyBezel(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kStandbySize));
  canvas.FillRoundedRectangle(kStandbyScreen.Grown(2), 3, kFrame);
  for (const auto& key : kStandbyKeys) DrawKey(canvas, key.box.Grown(1), key.name, key.text_size);
  DrawKey(canvas, {33, 120, 33, 11}, "ATT RST", 6);
  // The screen is drawn over the bezel, so the knob keeps clear of its corner.
  DrawLabel(canvas, "BARO", {101, 126}, 6);
  // The screen's corner at (123, 113) is about 12.2 from this centre, so a radius of 11 just
  // clears it.
  DrawKnob(canvas, {125, 125}, 11);
}

MouseRect HudBaroBox(Rect box, Cursor cursor, KeyEvent step) {
  // The step is captured by value because the callback outlives this call.
  const auto press = [step] { SendKeyEvent(step); };
  return WithCursor(cursor, PushBox(box, press, mouse::kLeftClick | mouse::kRepeat));
}

}  // namespace

Gauge StbyPfdGauge() {
  Gauge gauge = PanelGauge("STBY_PFD", kStandbySize, DrawStandbyBezel);
  gauge.screen = kStandbyScreen;
  for (const auto& key : kStandbyKeys) gauge.mouse_rects.push_back(PushBox(key.box, key.press));
  // The knob works the captain's baro setting: bind_front fixes the side and leaves the click to
  // be passed in when the knob is turned.
  gauge.mouse_rects.push_back(
      TurnBox(kBaroKnob, std::bind_front(OnBaroKnob, Side::Capt), mouse::kEitherClick | mouse::kRepeat));
  return gauge;
}

std::vector<MouseRect> HudMouseRects() {
  // The boxes run from 80 to 92 and from 93 to 105, so they do not overlap and a click belongs to
  // one step at most.
  return {HudBaroBox({80, 85, 12, 30}, Cursor::DownArrow, KeyEvent::BaroDown),
          HudBaroBox({93, 85, 12, 30}, Cursor::UpArrow, KeyEvent::BaroUp)};
}

}  // namespace k40::deck
