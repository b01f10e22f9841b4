#pragma once

#include <cstdint>
#include <vector>

#include "core/panel_state/panel_key.h"
#include "core/panel_state/saved_route.h"
#include "support/files.h"

namespace k40::deck {

// What the loader reads, and so the most that the writer writes: a full route and every switch are some hundred
// kilobytes.
inline constexpr std::uint64_t kLargestPanelState = 4 * kMegabyte;

struct PanelSection {
  const char* header;
  std::vector<PanelKey> keys;
};

// Every key of a panel state, in the order of the file. The route's keys are written from `saved` and read into it.
std::vector<PanelSection> PanelStateSections(SavedRoute& saved);

}  // namespace k40::deck
