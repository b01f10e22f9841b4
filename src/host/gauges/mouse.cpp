/*
 * Searches a gauge's tree of rectangles for the one that wants an event and calls its handler.
 * Press remembers the rectangle it found, and left drags, repeats and the release go there until
 * Release forgets it. That memory is a pointer into the gauge's rectangles, which must therefore
 * stay in place during a press.
 */
#include "host/gauges/mouse.h"

namespace k40::sim {
namespace {

constexpr double kFirstRepeatSeconds = 0.45;
constexpr double kRepeatSeconds = 0.08;

// The last rectangle under the point that wants one of the events. An empty box stands for its parent's whole area.
std::optional<Mouse::Hit> Find(const std::vector<MouseRect>& rects, Point origin, Point at, MouseFlags events) {
  // Backwards, so that later rectangles win over earlier ones, and children are tried before their
  // parent. A point outside a parent's box never reaches its children.
  for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect) {
    const Rect box = rect->box.Moved(origin);
    if (rect->box != Rect{} && !box.Contains(at)) continue;
    if (const auto child = Find(rect->children, box.Corner(), at, events)) return child;
    if (rect->mask & events) return Mouse::Hit{&*rect, box.Corner()};
  }
  return std::nullopt;
}

std::string_view FindTooltip(const std::vector<MouseRect>& rects, Point origin, Point at) {
  for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect) {
    const Rect box = rect->box.Moved(origin);
    if (rect->box != Rect{} && !box.Contains(at)) continue;
    if (const std::string_view tip = FindTooltip(rect->children, box.Corner(), at); !tip.empty()) return tip;
    if (!rect->tooltip.empty()) return rect->tooltip;
  }
  return {};
}

void Tell(const std::optional<Mouse::Hit>& hit, Point at, MouseFlags event) {
  // The handler gets the point relative to its rectangle: with the origin at (100, 50), a click at
  // (110, 70) arrives as (10, 20).
  if (hit && (hit->rect->mask & event) && hit->rect->handler) hit->rect->handler(at - hit->origin, event);
}

}  // namespace

void Mouse::Press(const Gauge& gauge, Point at, MouseFlags button, bool is_double_click) {
  using namespace mouse;
  // Ends a press that is still open, so that its rectangle gets a release before another takes
  // over.
  Release();
  const bool is_left = button == kLeftClick;
  // A left press also catches a rectangle that wants only drags or the release; Tell then
  // withholds the click itself.
  pressed_ = Find(gauge.mouse_rects, {}, at, is_left ? kLeftClick | kLeftDouble | kLeftDrag | kLeftRelease : button);
  button_ = button;
  at_ = at;
  until_repeat_ = kFirstRepeatSeconds;
  const bool wants_double = is_left && is_double_click && pressed_ && (pressed_->rect->mask & kLeftDouble);
  Tell(pressed_, at, wants_double ? kLeftDouble : button);
}

void Mouse::Move(const Gauge& gauge, Point at) {
  at_ = at;
  if (pressed_ && button_ == mouse::kLeftClick) {
    Tell(pressed_, at, mouse::kLeftDrag);
  } else {
    Tell(Find(gauge.mouse_rects, {}, at, mouse::kMove), at, mouse::kMove);
  }
}

void Mouse::Hold(double seconds) {
  // The countdown runs only for a rectangle that repeats. The first repeat comes after 0.45
  // seconds and the next ones 0.08 apart, at most one per call however long `seconds` is.
  if (!pressed_ || !(pressed_->rect->mask & mouse::kRepeat) || (until_repeat_ -= seconds) > 0) return;
  until_repeat_ = kRepeatSeconds;
  Tell(pressed_, at_, button_);
}

void Mouse::Release() {
  Tell(pressed_, at_, button_ == mouse::kLeftClick ? mouse::kLeftRelease : mouse::kRightRelease);
  pressed_.reset();
}

void Mouse::Wheel(const Gauge& gauge, Point at, bool up) {
  const MouseFlags event = up ? mouse::kWheelUp : mouse::kWheelDown;
  Tell(Find(gauge.mouse_rects, {}, at, event), at, event);
}

bool Mouse::Takes(const Gauge& gauge, Point at, MouseFlags events) {
  return Find(gauge.mouse_rects, {}, at, events).has_value();
}

Cursor Mouse::CursorAt(const Gauge& gauge, Point at) {
  const auto hit = Find(gauge.mouse_rects, {}, at, mouse::kEitherClick);
  return hit ? hit->rect->cursor : Cursor::None;
}

std::string_view Mouse::TooltipAt(const Gauge& gauge, Point at) { return FindTooltip(gauge.mouse_rects, {}, at); }

}  // namespace k40::sim
