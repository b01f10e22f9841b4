// The airport analysis table of the takeoff performance.
#include "fmc/performance/airport_analysis.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/Navdata/Airport_Analysis-10.txt", fuzz::AsText(data, size));
  LoadAirportAnalysis();
  return 0;
}

}  // namespace k40::deck
