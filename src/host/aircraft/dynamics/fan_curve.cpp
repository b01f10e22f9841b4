/*
 * N1 rises in a straight line with the lever, from 22 to 104.
 */
#include "host/aircraft/dynamics/fan_curve.h"

namespace k40::sim {

double ScheduledN1(const AircraftState&, double lever) { return 22 + 82 * lever; }

}  // namespace k40::sim
