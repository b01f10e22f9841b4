#pragma once

namespace k40::deck {

enum class FuelFileSync {
  LoadIntoTanks = 0,  // adopts the file's weight unit and hands its fuel to the simulator
  RewriteUnit = 1,    // rewrites an existing file with the configured weight unit
};

// The file in the user's data folder through which an outside tool hands over a fuel load. It is never created here.
// False when the file is there but could not be rewritten.
bool SyncFuelConfigFile(FuelFileSync mode);

}  // namespace k40::deck
