#pragma once

#include "common/check_modes.h"
#include "common/edge.h"
#include "core/state.h"

namespace k40::deck {

// What an entry that a render pass lets in may do to the state, done at once: another display's map rebuilds the map
// lists around its own centre, the tick lays the weather radar's newest picture out, a frame or a key rebuilds the
// tables that the displays read, and another display draws. Every table that it rebuilds moves to new storage.
void EnterAsAnotherThreadMay();

// Between two parts of a display's page, where the drawing holds nothing of the module's state: a thread that waits to
// enter the module goes first (ModuleEdge::GiveWay). Another display may draw meanwhile, so the pass then takes up
// again which display it draws.
inline void GiveWayBetweenParts() {
  const DisplayKind kind = module_state.display_being_drawn;
  if (check_modes.give_way) {
    edge.GiveWayTo("entry between parts", EnterAsAnotherThreadMay);
  } else {
    edge.GiveWay();
  }
  module_state.display_being_drawn = kind;
}

}  // namespace k40::deck
