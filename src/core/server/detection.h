#pragma once

namespace k40::deck {

// Tells the host's family from the entries of its root folder.
void DetectHostSim();

// After this many, the aircraft is taken as not ours, and every display stays dark.
inline constexpr int kMostDetectionAttempts = 10;

// Looks `aircraft_title` up in the host's aircraft files, and takes the variant and the engines from its entry. The
// last attempt that fails logs what it compared.
bool DetectAircraftVariant();

}  // namespace k40::deck
