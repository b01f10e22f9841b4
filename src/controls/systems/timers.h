// The one place where the cockpit's timers run down. Whoever starts a timer only loads it.
#pragma once

namespace k40::deck {

// Takes one off a running timer; true when that ends it.
inline bool RunsOut(int& timer) { return timer > 0 && --timer == 0; }

// Every frame: the boxes, flashes and lamps by the crew's real second, which stands while paused; what follows the
// aircraft by the frame's simulated time.
void CountDownFrameTimers();
void CountFireTestHold();

// Once a second.
void CountDownSecondTimers();

}  // namespace k40::deck
