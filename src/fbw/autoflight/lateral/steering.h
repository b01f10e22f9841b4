// The lateral steering laws. Directions and banks are in degrees, and the damping acts per call.
#pragma once

namespace k40::fbw {

// The autopilot's laws move `ap_roll_cmd`, and return it.
double HeadingToRollCommand(double heading);
double TrackToRollCommand(double track);
double BankToRollCommand(double bank);

// The flight director's laws return a bank for the bar.
double HeadingToFdBank(double heading);
double TrackToFdBank(double track);

}  // namespace k40::fbw
