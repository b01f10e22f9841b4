// The online networks' downloads: status file, METARs, TAFs and the list of clients with their ATIS. Every address
// answers with the input.
#include "datalink/comm/state.h"
#include "datalink/state.h"
#include "datalink/weather/network_files.h"
#include "datalink/weather/uplinks.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::AnswerDownloads(fuzz::AsText(data, size));
  for (void (*uplink)(Side) : {UplinkVatsimMetar, UplinkIvaoMetarTaf, UplinkVatsimAtis, UplinkIvaoAtis}) {
    comm.sides[Side::Capt].wx_station = {"KSEA", "KPDX"};
    comm.sides[Side::Capt].atis_airport = "KSEA";
    uplink(Side::Capt);
    for (int frame = 0; frame < 4; ++frame) ReceiveNetworkFiles();
  }
  AbandonNetworkFiles();
  datalink = {};
  return 0;
}

}  // namespace k40::deck
