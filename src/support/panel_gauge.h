// What panels are put together from. A panel keeps no state: its picture is drawn from the module's.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/gauge.h"

namespace k40 {

constexpr Rect FaceOf(Size size) { return {0, 0, size.width, size.height}; }

inline Gauge PanelGauge(std::string name, Size size, std::function<void(Canvas&)> paint) {
  return {.name = std::move(name), .size = size, .elements = {{.box = FaceOf(size), .paint = std::move(paint)}}};
}

// Without an action, the box only takes the click.
inline MouseRect PushBox(Rect box, std::function<void()> action = nullptr, MouseFlags mask = mouse::kLeftClick) {
  return {box, mask, [action = std::move(action)](Point, MouseFlags) {
            if (action) action();
          }};
}

inline MouseRect WithCursor(Cursor cursor, MouseRect rect) {
  rect.cursor = cursor;
  return rect;
}

}  // namespace k40
