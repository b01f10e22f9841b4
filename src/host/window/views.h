#pragma once

#include <span>

#include "host/gauges/deck_layout.h"

namespace k40::sim {

// One of the window's tabs.
struct View {
  const char* name;
  Layout layout;
  int window = kInCockpit;  // the panel window that is open while it is shown
  // On a screen narrower than a full HD one, where its texts are too small to read, how to read them; or nothing.
  const char* small_screen_hint = nullptr;
};

// The first is the whole flight deck.
std::span<const View> Views();

}  // namespace k40::sim
