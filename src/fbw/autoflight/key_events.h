#pragma once

#include "platform/key_events.h"

namespace k40::fbw {

// Turns the autoflight commands of the keyboard and the joystick into requests of the mode control panel.
void OnFlightControlKeyEvent(KeyEvent event);

}  // namespace k40::fbw
