#pragma once

namespace k40::fbw {

// Smooths and publishes the flight director's bars. They freeze while it and the autopilot are both off.
void SmoothFlightDirector();

// Publishes the smoothed airspeeds and angle of attack, and keeps the selected speed at 100 kt or more.
void SmoothDisplayValues();

}  // namespace k40::fbw
