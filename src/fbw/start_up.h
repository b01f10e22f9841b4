#pragma once

namespace k40::fbw {

// Counts the first seconds of the flight, greets the user and sets the lights for the time of day.
void CountStartUp();

// Counts the seconds since the aircraft was last moved by a jump or a reposition.
void CountSettling();

}  // namespace k40::fbw
