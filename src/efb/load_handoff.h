#pragma once

namespace k40::deck {

// Copies the simulator's payload stations to the DISPATCH page and clears efb_copy_payload_request.
void UpdatePayloadFromSim();

}  // namespace k40::deck
