// A panel state from the PanelStates folder, restored as the CDU's PANEL STATE page does it.
#include "core/panel_state.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/PanelStates/FUZZ.PNL", fuzz::AsText(data, size));
  PanelStateLoad(false, "FUZZ.PNL");
  return 0;
}

}  // namespace k40::deck
