#pragma once

#include <span>
#include <string_view>

#include "host/gauges/panel.h"

namespace k40::sim {

// Room for a gauge, which keeps its proportions inside it.
struct Slot {
  std::string_view gauge;
  Rect room;
};

struct Layout {
  Size size;
  std::span<const Slot> slots;
};

// The forward panel as the pilots see it.
const Layout& DeckLayout();

Rect FitInside(Rect room, Size size);
Image PaintLayout(Panel& panel, const Layout& layout);

}  // namespace k40::sim
