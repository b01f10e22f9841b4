// The passenger statistics table from which the flight bag proposes a load.
#include <cmath>
#include <cstdlib>

#include "efb/dispatch/pax_statistics.h"
#include "scratch_root.h"

namespace k40::deck {

// The bytes go straight to the search as text, so this target needs neither the scratch host nor a
// file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PaxQuery query{.origin = "KSEA",
                       .destination = "KPDX",
                       .carrier = "VLT",
                       .weekday = "SUN",
                       .month = "JAN",
                       .local_month = "JAN",
                       .payload_offset_lb = 100};
  const PaxFigures figures = FindPaxFigures(fuzz::AsText(data, size), query);
  // A table that yields NaN or infinity returns normally, so the abort turns it into a crash that
  // the fuzzer can record.
  if (!std::isfinite(figures.load_factor) || !std::isfinite(figures.payload_lb)) std::abort();
  return 0;
}

}  // namespace k40::deck
