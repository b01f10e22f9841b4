// Cockpit switches that only the server's own files handle.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Set by the cockpit model; the server registers them, and the saved panel or the start-up sets them.
inline constexpr NamedVariable kApuSwitch = "apu_switch";
inline constexpr NamedVariable kBatteryButton = "battery_button";
inline constexpr NamedVariable kGndTestSwitch = "ZX_OH_GND_TEST_Switch";
inline constexpr NamedVariable kAlternateFlapsSwitch = "ZX_THQ_Altn_flpas_Switch";

}  // namespace k40
