// What the small panels are put together from. A panel keeps no state: its picture is drawn from the module's.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "controls/actions/click.h"
#include "platform/gauge.h"
#include "support/artwork/artwork.h"

namespace k40::deck {

inline constexpr double kPanelScrewRadius = 3;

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

inline MouseRect TurnBox(Rect box, std::function<void(Click)> action, MouseFlags mask = mouse::kEitherClick) {
  return {box, mask, [action = std::move(action)](Point, MouseFlags event) { action(ClickOf(event)); }};
}

inline MouseRect WithCursor(Cursor cursor, MouseRect rect) {
  rect.cursor = cursor;
  return rect;
}

}  // namespace k40::deck
