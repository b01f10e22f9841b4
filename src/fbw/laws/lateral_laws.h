#pragma once

namespace k40::fbw {

// Moves the ailerons: the autopilot's command, or the wheel with spiral stability and bank protection.
void UpdateRollLaw();

// Moves the rudder: the pedals and the yaw damper, which also steers an automatic rollout.
void UpdateYawLaw();

}  // namespace k40::fbw
