#include "efb/fuel_file.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void SyncFuelConfigFile(FuelFileSync mode) {
  // PENDING
}

}  // namespace k40::deck
