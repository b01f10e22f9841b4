#pragma once

#include <span>

#include "host/gauges/deck_layout.h"

namespace k40::sim {

// One of the window's tabs.
struct View {
  const char* name;
  Layout layout;
  int window = kInCockpit;  // the panel window that is open while it is shown
};

// The first is the whole flight deck.
std::span<const View> Views();

}  // namespace k40::sim
