/*
 * Turns mouse events on a flight bag's screen into touches, chart drags and zoom steps. Each side
 * keeps a gesture that counts the press with its repeats and is cleared at the release. On a chart
 * page the first press is only remembered, because a drag may follow, and becomes a tap if the
 * release finds nothing else done. Elsewhere the press itself touches.
 */
#include "efb/bezel/screen_mouse.h"

#include "efb/charts.h"
#include "efb/charts/state.h"
#include "efb/touch.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The DISPATCH page's steppers speed up after this many presses and repeats.
constexpr int kRepeatsUntilHeld = 15;
constexpr int kRepeatsUntilHeldLonger = 30;

// From the left press to its release.
struct Gesture {
  int press_count = 0;    // with the host's repeats
  bool is_spent = false;  // it has touched or dragged already, so it is no tap
  Point pressed_at;
  Point drag_start;
  Point pan_at_drag_start;
};
PerSide<Gesture> gestures;
[[maybe_unused]] const bool kept = start_values.Keep(gestures);

void Touch(Side side, Point at, EfbTouch mode) { OnEfbClick(Truncate(at.x), Truncate(at.y), side, mode); }

void OnPress(Side side, Point at) {
  Gesture& gesture = gestures[side];
  const int count = ++gesture.press_count;
  if (efb.efb_page == EfbPage::Dispatch) {
    const EfbTouch held = count > kRepeatsUntilHeldLonger ? EfbTouch::HeldLonger : EfbTouch::Held;
    // Counts 1 to 15 are plain presses, 16 to 30 are held, and from 31 on held longer.
    Touch(side, at, count > kRepeatsUntilHeld ? held : EfbTouch::Press);
  } else if (IsChartPageShown() && count == 1) {
    gesture.pressed_at = at;
  } else if (IsChartPageShown() || !gesture.is_spent) {
    // On a chart page each repeat after the first press touches again. On other pages is_spent
    // limits a held button to one touch.
    gesture.is_spent = true;
    Touch(side, at, EfbTouch::Press);
  }
}

void OnDrag(Side side, Point at) {
  Gesture& gesture = gestures[side];
  EfbUnit& unit = efb.unit[side];
  ChartView& view = efb_charts.view;
  if (unit.dragging) {
    // Measured from the start of the drag, so no error builds up from event to event: a pan of 20
    // dragged from 100 to 130 becomes 50.
    view.efb_chart_pan_target = gesture.pan_at_drag_start + at - gesture.drag_start;
    if (at.x == gesture.drag_start.x) return;
  } else {
    unit.dragging = true;
    gesture.drag_start = at;
    gesture.pan_at_drag_start = view.efb_chart_pan;
    const bool left_press_point = at.x != gesture.pressed_at.x && at.y != gesture.pressed_at.y;
    // Raises the count from 1 to 2, which spends the gesture on the next line and keeps the
    // release from being a tap.
    if (gesture.press_count >= 1 && left_press_point) ++gesture.press_count;
    if (gesture.press_count > 1) gesture.is_spent = true;
  }
  unit.drag_x = unit.touch_x;
  unit.drag_y = unit.touch_y;
}

void OnRelease(Side side, ChartTapPoint tap_point, Point at) {
  const Gesture& gesture = gestures[side];
  if (gesture.press_count == 1 && !gesture.is_spent && IsChartPageShown()) {
    Touch(side, tap_point == ChartTapPoint::Press ? gesture.pressed_at : at, EfbTouch::Release);
  }
  efb.unit[side].dragging = false;
  // Must come last, since `gesture` above refers to this same entry.
  gestures[side] = {};
}

void OnWheel(void (*zoom)(), bool& pending_step) {
  if (IsChartPageShown()) zoom();
  if (efb.efb_page == EfbPage::Dispatch) pending_step = true;
}

}  // namespace

void OnEfbScreenMouse(Side side, ChartTapPoint tap_point, Point at, MouseFlags event) {
  EfbUnit& unit = efb.unit[side];
  // Stored before the dispatch because OnDrag copies the touch point into drag_x and drag_y. A
  // plain move has no case below and does no more than this.
  unit.touch_x = Truncate(at.x);
  unit.touch_y = Truncate(at.y);
  const Point pointer{unit.touch_x, unit.touch_y};
  switch (event) {
    case mouse::kLeftClick: return OnPress(side, pointer);
    case mouse::kLeftDrag: return OnDrag(side, pointer);
    case mouse::kLeftRelease: return OnRelease(side, tap_point, pointer);
    case mouse::kWheelUp: return OnWheel(EfbChartZoomIn, unit.wheel_up_pending);
    case mouse::kWheelDown: return OnWheel(EfbChartZoomOut, unit.wheel_down_pending);
  }
}

}  // namespace k40::deck
