// An airport's layout as the host exports it, read for the route's airports and for a gate on POS INIT.
#include "navdata/surface/airport_surface.h"
#include "navdata/surface/gates.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/Navdata/APT Data/KSEA.xml", fuzz::AsText(data, size));
  LoadAirportXml(SurfaceRole::Origin, "KSEA");
  LoadAirportXml(SurfaceRole::Destination, "KSEA");
  FindGatePosition("KSEA", "A1");
  airport_surface = {};
  reference_gate = {};
  return 0;
}

}  // namespace k40::deck
