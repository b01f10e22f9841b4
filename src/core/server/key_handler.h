#pragma once

#include "platform/key_events.h"

namespace k40::deck {

// Keeps the cockpit in step with what the pilot does through the simulator's own keys.
void OnSimKeyEvent(KeyEvent event);

}  // namespace k40::deck
