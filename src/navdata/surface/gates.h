#pragma once

#include <string>

#include "support/lat_lon.h"

namespace k40::deck {

// The gate entered on POS INIT.
struct ReferenceGate {
  std::string gate_name;
  LatLon gate_pos;  // latitude 0 when there is none
};
inline ReferenceGate reference_gate;

// Looks in Parking.txt, then in the airport's XML file. Sets `reference_gate` when it finds the gate.
bool FindGatePosition(const std::string& icao, const std::string& gate);

}  // namespace k40::deck
