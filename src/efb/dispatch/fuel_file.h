#pragma once

#include "support/files.h"

namespace k40::deck {

enum class FuelFileSync {
  LoadIntoTanks = 0,  // adopts the file's weight unit and hands its fuel to the simulator
  RewriteUnit = 1,    // rewrites an existing file with the configured weight unit
};

// The file in the user's data folder through which an outside tool hands over a fuel load. It is never created here,
// and a file that cannot be read whole is neither taken nor rewritten: loading it tells both CDUs why.
FileOutcome SyncFuelConfigFile(FuelFileSync mode);

// Its name, for the crew.
inline constexpr char kFuelFileName[] = "zxk40_fuel.cfg";

}  // namespace k40::deck
