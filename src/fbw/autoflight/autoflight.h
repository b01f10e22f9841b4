// The autoflight's blocks, in the order in which the server runs them. Each is called on every frame and picks its own
// steps.
#pragma once

namespace k40::fbw {

// The keys and knobs of the mode control panel.
void UpdateMcpInputs();

// Autopilot and autothrottle engagement and disconnects, and the copies of the flight management's guidance.
void UpdateEngagement();
// Takes an engaged autopilot out at once when a disconnect is asked for or the disengage bar is down, as the disconnect
// keys and the bar do between frames.
bool DisconnectOnRequest();

// The integrated approach's needles. The server moves them before the laws, so that G/S and G/P, flown there when
// frames are long, take the glide path's needle of the frame that the host has just flown: G/P flies it, and G/S keeps
// it when it hands over to G/P.
void UpdateIntegratedApproach();

// The vertical and then the lateral modes with their captures: `pitch_cmd` and `ap_roll_cmd`.
void UpdateAutopilotModes();

// The lateral and then the vertical commands of the flight director, before they are smoothed.
void UpdateFlightDirectorModes();

// Switches the speed window between knots and Mach in the climb and the descent.
void UpdateMachChangeover();

}  // namespace k40::fbw
