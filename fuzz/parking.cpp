// The list of gates that POS INIT searches before the airport's layout.
#include "navdata/surface/gates.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/Navdata/Parking.txt", fuzz::AsText(data, size));
  for (const char* gate : {"A1", "B11"}) {
    FindGatePosition("KSEA", gate);
    reference_gate = {};
  }
  return 0;
}

}  // namespace k40::deck
