#pragma once

#include <algorithm>

#include "platform/gauge.h"

namespace k40::deck {

// How a control was worked. Left operates it or turns it down; right swings its guard or turns it up.
enum class Click { Other, Left, Right };

constexpr Click ClickOf(MouseFlags event) {
  return event == mouse::kLeftClick ? Click::Left : event == mouse::kRightClick ? Click::Right : Click::Other;
}

// +1 for up, -1 for down.
constexpr int StepOf(Click click) { return click == Click::Right ? 1 : click == Click::Left ? -1 : 0; }

// A tenth up or down, between dark and full.
constexpr void StepBrightness(double& brightness, Click click) {
  brightness = std::clamp(brightness + 0.1 * StepOf(click), 0.0, 1.0);
}

}  // namespace k40::deck
