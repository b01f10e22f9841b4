// The VHF frequencies stored on the tuning and control panels.
#include <cmath>
#include <cstdlib>

#include "panels/frequency_memory.h"
#include "scratch_root.h"

namespace k40::fbw {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/TCP/zxk40_tcp.cfg", fuzz::AsText(data, size));
  tcp_stored_freq = {};
  LoadTcpFrequencies();
  for (const double frequency : tcp_stored_freq) {
    if (!std::isfinite(frequency)) std::abort();
  }
  return 0;
}

}  // namespace k40::fbw
