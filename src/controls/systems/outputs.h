#pragma once

namespace k40::deck {

// Every frame, after the poller: runs the aircraft systems, the lamps and the exchange with the second module.
void UpdateSystemOutputs();
// Work that stands for a moment inside a long frame, and reads the aircraft's own systems as real time does there: run
// in this frame among their steps, once the frame's first `eighteenths` of them have run.
void RunAmongSystemsSteps(int eighteenths, void (*work)());
// What of it the frame's steps have not run, as on a frame in which the cockpit does not run them.
void RunWorkAmongSteps();

}  // namespace k40::deck
