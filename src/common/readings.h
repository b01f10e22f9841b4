// Small questions that many of the systems ask of the host.
#pragma once

#include <algorithm>
#include <string_view>

#include "common/sim_readers.h"
#include "core/state.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {

// No whole number that the modules share comes near this, and a few of them added can't overflow.
inline constexpr double kLargestSharedWhole = 1e7;
inline int ReadNamedInt(const NamedVariable& name) {
  return Truncate(LimitMagnitude(ReadNamed(name), kLargestSharedWhole));
}
inline bool ReadNamedFlag(const NamedVariable& name) { return ReadNamedInt(name) != 0; }

// The ram-air turbine stays stowed while a flight that was loaded in the air is still getting its power and pressure.
inline bool IsRamAirTurbineArmed() {
  constexpr SimSeconds kSettling = 120_sim_s;
  return SecondsSinceFirstFrame() > kSettling;
}

// Percent N2.
inline constexpr double kGeneratorN2 = 50;  // from here an engine drives its generators and pumps
inline double EngineRunningN2() { return HasMorlandEngines() ? 52 : 62; }
inline double FasterEngineN2() { return std::max(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)); }
inline double SlowerEngineN2() { return std::min(ReadEngineN2(Side::Left), ReadEngineN2(Side::Right)); }

}  // namespace k40::deck
