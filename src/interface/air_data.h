// Speeds that the second module's envelope works out and the main module's displays show.
#pragma once

namespace k40 {

// Speed limits and smoothed airspeed: written by the second module, read by the main module.
inline constexpr char kAirspeedSmooth[] = "airspeed_smooth";
inline constexpr char kVA[] = "ZX_V_A";
inline constexpr char kVMo[] = "ZX_V_MO";
inline constexpr char kVS[] = "ZX_V_S";

}  // namespace k40
