#pragma once

namespace k40::deck {

// Measures the active leg and works out fms_heading, the heading that tracks it. With `hold_cross_track` the
// cross-track error and side that the navigation display letters its readout by are taken anew.
void SteerAlongActiveLeg(bool hold_cross_track);

}  // namespace k40::deck
