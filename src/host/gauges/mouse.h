#pragma once

#include <optional>

#include "platform/gauge.h"

namespace k40::sim {

// Turns what the mouse does over a gauge into calls of its rectangles' handlers. Points are in the gauge's units.
class Mouse {
 public:
  // `button` is mouse::kLeftClick or kRightClick. Drags, repeats and the release go to the rectangle that was pressed.
  void Press(const Gauge& gauge, Point at, MouseFlags button, bool is_double_click = false);
  void Move(const Gauge& gauge, Point at);
  void Hold(double seconds);
  void Release();
  static void Wheel(const Gauge& gauge, Point at, bool up);
  static bool Takes(const Gauge& gauge, Point at, MouseFlags events);
  static Cursor CursorAt(const Gauge& gauge, Point at);
  // The tip of the innermost box under the point that has one, or an empty text.
  static std::string_view TooltipAt(const Gauge& gauge, Point at);

  struct Hit {
    const MouseRect* rect;
    Point origin;
  };

 private:
  std::optional<Hit> pressed_;
  MouseFlags button_ = 0;
  Point at_;
  double until_repeat_ = 0;
};

}  // namespace k40::sim
