// Speeds that the second module's envelope works out and the main module's displays show.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Speed limits and smoothed airspeed: written by the second module, read by the main module.
inline constexpr NamedVariable kAirspeedSmooth = "airspeed_smooth";
inline constexpr NamedVariable kVA = "ZX_V_A";
inline constexpr NamedVariable kVMo = "ZX_V_MO";
inline constexpr NamedVariable kVS = "ZX_V_S";

}  // namespace k40
