#pragma once

#include "common/edge.h"
#include "core/state.h"

namespace k40::deck {

// Between two parts of a display's page, where the drawing holds nothing of the module's state: a thread that waits to
// enter the module goes first (ModuleEdge::GiveWay). Another display may draw meanwhile, so the pass then takes up
// again which display it draws.
inline void GiveWayBetweenParts() {
  const DisplayKind kind = module_state.display_being_drawn;
  edge.GiveWay();
  module_state.display_being_drawn = kind;
}

}  // namespace k40::deck
