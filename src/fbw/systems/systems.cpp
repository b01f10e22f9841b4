#include "fbw/systems/systems.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateFireHandles() {
  // PENDING
}

void UpdateElectricalGlue() {
  // PENDING
}

void UpdateBrakeTemperatures() {
  // PENDING
}

void UpdateFuelSystem() {
  // PENDING
}

void UpdatePressurisation() {
  // PENDING
}

void ReleaseUnpoweredParkingBrake() {
  // PENDING
}

}  // namespace k40::fbw
