#pragma once

namespace k40::fbw {

// Moves the ailerons, then the rudder.
void UpdateRollAndYawLaws();

}  // namespace k40::fbw
