// Values the second module's systems write for its own sounds, views and laws.
#pragma once

#include "support/side.h"

namespace k40 {

// Written and read within the second module.
inline constexpr char kAirspeedWindmilling[] = "airspeed_windmilling";
inline constexpr char kAirspeedWingflex[] = "airspeed_wingflex";
inline constexpr char kAoaSmooth[] = "aoa_smooth";
inline constexpr PerSide<const char*> kWiperPositions = {"l_wpr_pos", "r_wpr_pos"};
inline constexpr char kPowerAvail[] = "power_avail";
inline constexpr char kSpoilerBias[] = "spoiler_bias";
inline constexpr char kDynamicLight[] = "zx_dyn_light";
inline constexpr char kSimPaused[] = "ZX_Sim_Paused";
inline constexpr char kTriggerSound[] = "zx_trigger_sound";
inline constexpr char kVRef30[] = "ZX_V_REF30";
inline constexpr char kView[] = "zx_view";

}  // namespace k40
