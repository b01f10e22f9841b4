#pragma once

#include <vector>

#include "core/panel_state/panel_key.h"
#include "core/panel_state/saved_route.h"

namespace k40::deck {

struct PanelSection {
  const char* header;
  std::vector<PanelKey> keys;
};

// Every key of a panel state, in the order of the file. The route's keys are written from `saved` and read into it.
std::vector<PanelSection> PanelStateSections(SavedRoute& saved);

}  // namespace k40::deck
