// The cabin's pressure: the second module's pressurisation writes it; the main module's displays read it.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Cabin altitude, rate, differential pressure and the outflow valves.
inline constexpr NamedVariable kCabinAftOutflowValve = "zx_cabin_aft_ofv";
inline constexpr NamedVariable kCabinAltitude = "zx_cabin_alt";
inline constexpr NamedVariable kCabinDifferentialPressure = "zx_cabin_dp";
inline constexpr NamedVariable kCabinForwardOutflowValve = "zx_cabin_fwd_ofv";
inline constexpr NamedVariable kCabinRate = "zx_cabin_rate";

}  // namespace k40
