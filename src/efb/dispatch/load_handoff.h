#pragma once

namespace k40::deck {

// Fills the simulator's tanks, leaving none of them quite dry. False when it gives no fuel density.
bool RequestFuelByWeight(double left_lb, double center_lb, double right_lb);

// The DISPATCH page's SET FUEL TANKS, SET PAYLOAD and COPY A/C FUEL.
void ApplyEfbFuelToSim();
void ApplyEfbPayloadToSim();
void CopyAircraftFuelToEfb();

// Copies the simulator's payload stations to the DISPATCH page and clears efb_copy_payload_request.
void UpdatePayloadFromSim();

}  // namespace k40::deck
