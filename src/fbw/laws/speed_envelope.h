#pragma once

namespace k40::fbw {

// Knots. The published speeds creep towards their targets, so that the speed tape never jumps.
struct SpeedEnvelope {
  double va_target = 140;
  double va_target_before = 140;  // before it was last worked out
  double stall_spd_target = 100;
  double vmo_target = 300;
  double v_min = 140;  // minimum manoeuvre speed
  double stall_spd = 100;
  double v_max = 300;  // maximum operating speed
};
inline SpeedEnvelope envelope;

void UpdateSpeedEnvelope();

// The manoeuvre speed's target as VNAV PTH's speed selection reads it at its moment: the one worked out last before
// that moment.
double ManoeuvreTargetForVnavPathSpeed();

}  // namespace k40::fbw
