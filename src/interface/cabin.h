// The cabin's pressure: the second module's pressurisation writes it; the main module's displays read it.
#pragma once

namespace k40 {

// Cabin altitude, rate, differential pressure and the outflow valves.
inline constexpr char kCabinAftOutflowValve[] = "zx_cabin_aft_ofv";
inline constexpr char kCabinAltitude[] = "zx_cabin_alt";
inline constexpr char kCabinDifferentialPressure[] = "zx_cabin_dp";
inline constexpr char kCabinForwardOutflowValve[] = "zx_cabin_fwd_ofv";
inline constexpr char kCabinRate[] = "zx_cabin_rate";

}  // namespace k40
