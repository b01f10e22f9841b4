#pragma once

namespace k40::fbw {

// Knots. The published speeds creep towards their targets, so that the speed tape never jumps.
struct SpeedEnvelope {
  double va_target = 140;
  double stall_spd_target = 100;
  double vmo_target = 300;
  double v_min = 140;  // minimum manoeuvre speed
  double stall_spd = 100;
  double v_max = 300;  // maximum operating speed
};
inline SpeedEnvelope envelope;

void UpdateSpeedEnvelope();

}  // namespace k40::fbw
