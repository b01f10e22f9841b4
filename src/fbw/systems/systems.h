// The aircraft systems that the host does not model. The server calls each on every frame; they pick their own steps.
#pragma once

namespace k40::fbw {

struct Apu {
  double apu_rpm_sample = 0;  // percent, as the fuel system last read it
};
inline Apu apu;

void UpdateFireHandles();

// External power, the engine-start tip, the CCR button, the spoiler bias and `power_avail`.
void UpdateElectricalGlue();

void UpdateBrakeTemperatures();
void UpdateFuelSystem();
void UpdatePressurisation();
void ReleaseUnpoweredParkingBrake();

}  // namespace k40::fbw
