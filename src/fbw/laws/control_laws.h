#pragma once

namespace k40::fbw {

// Reads the PRIMARY FLIGHT COMPUTERS switch into `pfc_normal`.
void ReadFlightComputerSwitch();

// One step of the pitch, roll and yaw laws, which send the surface positions to the aircraft.
void UpdateControlLaws();
// The autopilot's aileron, sent in the frame in which its roll modes work it out: a frame's delay on top of the frame
// for which the aileron is held would carry the wings past the commanded bank on a slow host.
void SendAutopilotAileron();
// Gives the elevator and the aileron the pilot's own inputs between frames, as the autopilot lets go, so that the host
// flies none of the autopilot's in its next frame. The rudder carries the pedals whoever flies.
void HandSurfacesBack();

// Moves the column, the wheel and the thrust levers of the cockpit model.
void PublishCockpitControls();

// Returns the control laws, the autoflight modes and the autothrottle to their start. An engaged autopilot and the
// autothrottle arm switches stay as they are.
void ResetControlLawState();

}  // namespace k40::fbw
