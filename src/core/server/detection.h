#pragma once

namespace k40::deck {

// Tells the host's family from the entries of its root folder.
void DetectHostSim();

// Looks `aircraft_title` up in the host's aircraft files, and takes the variant and the engines from its entry.
bool DetectAircraftVariant();

}  // namespace k40::deck
