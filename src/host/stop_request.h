#pragma once

namespace k40::sim {

// Ctrl+C and SIGTERM. A run told to stop ends between two frames, as if its script had ended there or its window had
// been closed, so that what it made for other programs is removed; it then gives the status of a program that the
// signal ended. One that has not ended a few seconds after the signal, as when a frame waits on something that never
// comes, ends there and then with that status, and takes the names of the objects that it shares with it.
void StopOnSignals();
// The signal that asked for the stop; 0 while none has.
int StopSignal();

inline constexpr int kStatusAfterSignal = 128;  // plus the signal's number

}  // namespace k40::sim
