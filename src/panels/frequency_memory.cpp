#include "panels/frequency_memory.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void LoadTcpFrequencies() {
  // PENDING
}

void SaveTcpFrequencies() {
  // PENDING
}

}  // namespace k40::fbw
