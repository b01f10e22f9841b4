#pragma once

namespace k40::deck {

// Speeds, altitude and attitude. These are taken on every frame, so that the displays move while time stands still.
void SampleAttitudeAndSpeeds();

// Everything else in common/flight_data.h. Call it once a tick, after the frame counters have advanced.
void SampleAircraft();

}  // namespace k40::deck
