#pragma once

#include "support/frame_clock.h"

namespace k40::deck {

// Speeds, altitude and attitude. These are taken on every frame, so that the displays move while time stands still.
void SampleAttitudeAndSpeeds();

// The rate of time as the host reports it: 1 at real time.
double ReadSimRate();

// The rate of time and the length of this frame, simulated and real. On every frame, paused or not.
void SampleFrameLength(const FrameTime& frame);

// The MCP's selected altitude, speed, Mach and vertical speed, also taken on every frame: the host applies a knob's
// click while paused, and the window shows it at once.
void SampleMcpSelections();

// The MCP altitude as the host holds it now, in feet.
double ReadMcpAltitude();

// Everything else in common/flight_data.h. Call it once a tick, after the frame counters have advanced.
void SampleAircraft();

}  // namespace k40::deck
