// What the main module's small panels share.
#pragma once

#include <functional>
#include <utility>

#include "controls/actions/click.h"
#include "support/artwork/artwork.h"
#include "support/panel_gauge.h"

namespace k40::deck {

inline constexpr double kPanelScrewRadius = 3;

// The click's place in the box is dropped. The action must not be empty, as calling an empty
// std::function throws.
inline MouseRect TurnBox(Rect box, std::function<void(Click)> action, MouseFlags mask = mouse::kEitherClick) {
  return {box, mask, [action = std::move(action)](Point, MouseFlags event) { action(ClickOf(event)); }};
}

}  // namespace k40::deck
