// The user's configuration file, read at start-up, and the AIRAC line of the navaid file.
#include "common/config.h"
#include "core/settings/config_file.h"
#include "core/settings/navdata_cycle.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  const std::string_view text = fuzz::AsText(data, size);
  fuzz::PutFile("Veltrane/zxk40.cfg", text);
  fuzz::PutFile("Veltrane/ZXK40/Navdata/navs.txt", text);
  config = {};
  ConfigRead();
  ReadNavdataCycle();
  return 0;
}

}  // namespace k40::deck
