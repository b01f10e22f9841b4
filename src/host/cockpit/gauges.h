// What a simulator with a 3D cockpit and an outside view has of its own, made here as gauges.
#pragma once

#include "platform/gauge.h"

namespace k40::sim {

class Simulator;

// Sky, ground and runways, to the scale of the head-up display that is laid over them.
inline constexpr Rect kHudGlass{125, 0, 480, 410};
Gauge OutsideGauge(Simulator& simulator);

// Thrust, flap and speedbrake levers, wheel, pedals and their switches. They send the pilot's events.
Gauge LeversGauge(Simulator& simulator);

// The controls that are on none of the modules' panels. They write the named variables that the modules poll.
Gauge SwitchesGauge(Simulator& simulator);

}  // namespace k40::sim
