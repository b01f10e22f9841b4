// Thrust limits, thrust levers and the autothrottle's servo. N1 is in percent.
#pragma once

#include <optional>

#include "interface/autoflight_modes.h"
#include "support/side.h"

namespace k40::fbw {

// The numbers are those of zx_thrust_limit.
enum class ThrustLimit { To = 0, Ga = 1, Con = 2, Clb = 3, Crz = 4 };

inline constexpr double kNoFlexTemp = -99;

struct ThrustLimits {
  ThrustLimit thrust_limit_mode = ThrustLimit::To;
  double amber_line = 98;
  double green_n1 = 100.2;
  double thr_red_ht = 1500;                     // feet above the ground
  double flex_temp = 15;                        // Celsius
  double to_derate = 0;                         // 0 none, 1 TO 1, otherwise TO 2
  ThrustLimit green_line_of = ThrustLimit::To;  // the limit that the green line was last worked out for
};
inline ThrustLimits thrust_limits;

// Lever positions here run from 0, idle, to 16383.
struct EngineModel {
  double inv_delta = 0;  // standard sea-level pressure over the static pressure
  PerSide<double> cmd_n1;
  double max_lever_limit = 16020;
  double thrust_ref_lever = 16020;
};
inline EngineModel engine_model;

struct Throttles {
  PerSide<double> lever_in;  // the pilot's levers: -16383 idle, 16383 full, down to -30000 in reverse
  PerSide<double> ecc_prev;  // the manual lever positions of the previous frame, 0..16383
  double mean_lever = 0;
  double at_cmd = 0;
  double at_spd_tgt = 0;            // knots
  bool hold_release_armed = false;  // in HOLD, small movements of the pilot's hardware levers are ignored
  bool thrust_set_called = false;
  AtMode levers_driven_by = AtMode::Off;  // the mode that has run on the levers since it engaged, if any
  // THR REF in the climb over long frames: the lever that its runs have reached, which real time's would stand at, the
  // lever last sent, the engine's N1 read in the frame before, and the limit whose green line the lever last sent, or
  // the lever it started from, was worked out on.
  std::optional<double> climb_ref_lever;
  double climb_ref_sent = 0;
  double climb_ref_n1 = 0;
  ThrustLimit climb_ref_line_of = ThrustLimit::To;
};
inline Throttles throttles;

}  // namespace k40::fbw
