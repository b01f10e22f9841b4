// The VHF frequencies stored on the tuning and control panels.
#include <cstdlib>

#include "panels/frequency_memory.h"
#include "scratch_root.h"

namespace k40::fbw {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/TCP/zxk40_tcp.cfg", fuzz::AsText(data, size));
  tcp_stored_freq = {};
  LoadTcpFrequencies();
  // The panels rely on a list of VHF frequencies without gaps.
  bool ended = false;
  for (const double mhz : tcp_stored_freq) {
    if ((mhz != 0 && ended) || (mhz != 0 && (mhz < kLowestVhfKhz / 1000.0 || mhz > kHighestVhfKhz / 1000.0 + 5e-4)))
      std::abort();
    ended = ended || mhz == 0;
  }
  return 0;
}

}  // namespace k40::fbw
