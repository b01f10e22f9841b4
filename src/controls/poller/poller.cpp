#include "controls/poller/poller.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void PollCockpitControls() {
  // PENDING
}

}  // namespace k40::deck
