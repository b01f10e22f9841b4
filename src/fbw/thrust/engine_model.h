#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

bool HasSecondEngineFamily();

// How far a lever that closes on an N1 moves over `span`, where at real time it moves `gain` lever units for each
// percent of N1 still to go, `n1_to_go`, each time that it is moved. Over a longer span it closes on it as it would in
// the same simulated time, and never passes the lever that commands that much more N1.
double LeverTowardN1(double lever, double n1_to_go, double gain, Span span);

// The N1 that `lever` commands, as the engine display shows it while the engine spools.
double CommandedN1OfLever(double lever);

// An N1 on the scale on which the second family's thrust is indicated, 0 to 93.
double ScaleN1ForSecondEngineFamily(double n1, bool airspeed_correction);

}  // namespace k40::fbw
