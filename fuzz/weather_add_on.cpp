// The weather add-on's station list and snapshot, read for a wind uplink and for a weather report. The input holds
// both files, split at its first NUL byte.
#include "core/state.h"
#include "datalink/comm/state.h"
#include "datalink/state.h"
#include "datalink/weather/add_on_files.h"
#include "datalink/weather/uplinks.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  const std::string_view text = fuzz::AsText(data, size);
  const std::size_t split = std::min(text.find('\0'), text.size());
  module_state.weather_addon_dir = fuzz::ScratchPath("weather");
  fuzz::PutFile("weather/wx_station_list.txt", text.substr(0, split));
  fuzz::PutFile("weather/current_wx_snapshot.txt", text.substr(std::min(split + 1, text.size())));
  ReadStationWinds();
  comm.sides[Side::Capt].wx_station = {"KSEA", "KPDX", "KSFO", "KBFI"};
  UplinkActiveSkyWeather(Side::Capt);
  datalink = {};
  return 0;
}

}  // namespace k40::deck
