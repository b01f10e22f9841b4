// The host's description of the installed aircraft, from which the variant, engines and airline are found.
#include "core/server/detection.h"
#include "core/state.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg", fuzz::AsText(data, size));
  airframe = {};
  airframe.aircraft_title = "veltrane k40-9 arvon";
  DetectAircraftVariant();
  return 0;
}

}  // namespace k40::deck
