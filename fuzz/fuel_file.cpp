// The fuel load that an outside tool leaves in the user's data folder.
#include "efb/dispatch/fuel_file.h"
#include "common/config.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  for (const FuelFileSync mode : {FuelFileSync::LoadIntoTanks, FuelFileSync::RewriteUnit}) {
    fuzz::PutFile("AppData/Veltrane/zxk40_fuel.cfg", fuzz::AsText(data, size));
    config = {};
    SyncFuelConfigFile(mode);
  }
  return 0;
}

}  // namespace k40::deck
