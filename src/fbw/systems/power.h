// The electrical power that the main module reports, as this module's panels need it.
#pragma once

#include "interface/power.h"
#include "platform/variables.h"

namespace k40::fbw {

// A source feeds the aircraft while `power_level` is above its code.
inline constexpr double kBatteryPowerCode = 4;
inline constexpr double kAcPowerCode = 170;

inline double ReadPowerLevel() { return ReadNamed(kPowerLevel); }
inline bool HasMainBusPower() { return ReadPowerLevel() >= 180; }  // wipers, fans and pumps

// The panels wake with the captain's inboard display, which has started at a count of 90.
inline double ReadDisplayStartUpCount() { return ReadNamed(kCaptainInboardStartupCount); }
inline bool IsPanelPowered(double power_code) {
  return ReadPowerLevel() > power_code && ReadDisplayStartUpCount() > 89;
}

}  // namespace k40::fbw
