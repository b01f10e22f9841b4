// The lateral steering laws. Directions and banks are in degrees, and the damping acts over the span each call is
// handed.
#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// The autopilot's laws move `ap_roll_cmd`, and return it.
double HeadingToRollCommand(double heading, Span span);
double TrackToRollCommand(double track, Span span);
double BankToRollCommand(double bank, Span span);

// The flight director's laws return a bank for the bar.
double HeadingToFdBank(double heading, Span span);
double TrackToFdBank(double track, Span span);

}  // namespace k40::fbw
