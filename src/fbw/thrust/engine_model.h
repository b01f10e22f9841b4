#pragma once

namespace k40::fbw {

bool HasSecondEngineFamily();

// An N1 on the scale on which the second family's thrust is indicated, 0 to 93.
double ScaleN1ForSecondEngineFamily(double n1, bool airspeed_correction);

}  // namespace k40::fbw
