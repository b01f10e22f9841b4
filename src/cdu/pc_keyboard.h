#pragma once

#include "cdu/keys.h"
#include "support/side.h"

namespace k40::deck {

// Every frame: takes what was typed on the PC keyboard into the CDU that has captured it.
void PollKeyboardEntry();

// Gives the keyboard to that CDU, or back to the simulator if the CDU has it.
void ToggleCduKeyboardCapture(Side side);

// Gives the keyboard back to the simulator and forgets the waiting commands. Also for shut-down.
void ReleaseKeyboardDevice();

// The oldest arrow or ENTER that waits for the capturing CDU.
CduNavCommand TakeCduNavCommand();
bool HasCduNavCommand();

}  // namespace k40::deck
