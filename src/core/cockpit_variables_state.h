// Cockpit switches that only the server's own files handle.
#pragma once

namespace k40 {

// Set by the cockpit model; the server registers them, and the saved panel or the start-up sets them.
inline constexpr char kApuSwitch[] = "apu_switch";
inline constexpr char kBatteryButton[] = "battery_button";
inline constexpr char kGndTestSwitch[] = "ZX_OH_GND_TEST_Switch";
inline constexpr char kAlternateFlapsSwitch[] = "ZX_THQ_Altn_flpas_Switch";

}  // namespace k40
