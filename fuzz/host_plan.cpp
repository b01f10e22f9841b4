// A simulator's .PLN flight plan, in either layout, as the RTE page loads it and as the host's GPS reads it.
#include "plan_loading.h"
#include "scratch_root.h"
#include "support/pln_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  k40::ParsePlnFile(k40::fuzz::AsText(data, size));
  k40::fuzz::LoadPlan("FUZZ.PLN", data, size);
  return 0;
}
