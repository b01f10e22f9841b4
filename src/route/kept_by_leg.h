#pragma once

// A value for each leg of a route that is worked out from the two places it lies between, such as the leg's length,
// and kept until either place moves. A long route is walked several times a second, and nearly all of its legs stay
// as they were between two walks; a kept value is the very one that working it out again would give.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/lat_lon.h"

namespace k40::deck {

// To the bit, so that a kept value is used only where the same numbers would be worked out again.
inline bool SamePlace(LatLon a, LatLon b) {
  return std::bit_cast<std::uint64_t>(a.lat) == std::bit_cast<std::uint64_t>(b.lat) &&
         std::bit_cast<std::uint64_t>(a.lon) == std::bit_cast<std::uint64_t>(b.lon);
}

template <typename Value>
class KeptByLeg {
 public:
  // The value of leg `leg` between `from` and `to`, which `work()` gives when it is not kept for those places.
  template <typename Work>
  Value Between(int leg, LatLon from, LatLon to, Work work) {
    if (leg < 0) return work();
    if (static_cast<std::size_t>(leg) >= kept_.size()) kept_.resize(static_cast<std::size_t>(leg) + 1);
    Kept& kept = kept_[static_cast<std::size_t>(leg)];
    if (!kept.worked_out || !SamePlace(kept.from, from) || !SamePlace(kept.to, to)) {
      kept = {.from = from, .to = to, .value = work(), .worked_out = true};
    }
    return kept.value;
  }

 private:
  struct Kept {
    LatLon from;
    LatLon to;
    Value value{};
    bool worked_out = false;
  };
  std::vector<Kept> kept_;
};

}  // namespace k40::deck
