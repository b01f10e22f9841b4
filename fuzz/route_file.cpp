// A stored .RTE flight plan.
#include "plan_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  k40::fuzz::LoadPlan("FUZZ.RTE", data, size);
  return 0;
}
