// The thrust blocks, in the order in which the server runs them. Each is called on every frame and picks its own steps.
#pragma once

namespace k40::fbw {

// The amber and green lines, the thrust-limit mode and the flight bag's reference.
void UpdateThrustLimits();

// Sends the pilot's levers (`lever_in`, already up to date) or the autothrottle's commands to the engines.
void UpdateThrottles();
// Sends the pilot's levers alone, where they have moved since they were last sent and the autothrottle leaves them to
// the pilot: the frame's first step, and the levers' handlers between frames.
void SendPilotLevers();

// The commanded N1 of both engines, the highest lever position and that of the thrust reference.
void UpdateEngineModel();

}  // namespace k40::fbw
