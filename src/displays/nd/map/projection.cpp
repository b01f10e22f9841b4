#include "displays/nd/map/projection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "fmc/headings.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

bool SameBits(LatLon a, LatLon b) {
  return std::bit_cast<std::uint64_t>(a.lat) == std::bit_cast<std::uint64_t>(b.lat) &&
         std::bit_cast<std::uint64_t>(a.lon) == std::bit_cast<std::uint64_t>(b.lon);
}

// The distances and courses from one reference that have been worked out since it was last used. The maps of a
// tick all look from the aircraft and place the same route, and on the ground from the same spot for minutes, so
// most of their great circles are asked for more than once. A result depends on the two positions alone, so an
// entry is never stale; changing the reference empties the table.
class WaysFromReference {
 public:
  bool IsFor(LatLon reference) const { return generation_ != 0 && SameBits(reference, reference_); }
  std::uint64_t last_used() const { return last_used_; }

  void Restart(LatLon reference) {
    reference_ = reference;
    if (++generation_ == 0) {  // after four thousand million restarts: the old stamps would come back
      slots_->fill({});
      generation_ = 1;
    }
  }

  DistanceCourse Way(LatLon position, std::uint64_t now) {
    last_used_ = now;
    const std::uint64_t mixed =
        (std::bit_cast<std::uint64_t>(position.lat) * 0x9E3779B97F4A7C15u) ^ std::bit_cast<std::uint64_t>(position.lon);
    const std::size_t start = (mixed * 0xC2B2AE3D27D4EB4Fu) >> (64 - kSlotBits);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
      Slot& slot = (*slots_)[(start + probe) & (kSlots - 1)];
      if (slot.generation != generation_) {
        slot = {position, GreatCircleDistanceCourse(reference_, position), generation_};
        return slot.way;
      }
      if (SameBits(slot.position, position)) return slot.way;
    }
    return GreatCircleDistanceCourse(reference_, position);  // a crowded corner: not kept
  }

 private:
  static constexpr int kSlotBits = 14;  // room for the longest route with its turns, and the airports of a wide map
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static constexpr std::size_t kProbes = 8;

  struct Slot {
    LatLon position;
    DistanceCourse way;
    std::uint32_t generation = 0;  // the slot is free unless it is the table's own
  };

  LatLon reference_;
  std::uint32_t generation_ = 0;  // 0 until the table is first given a reference
  std::uint64_t last_used_ = 0;
  std::unique_ptr<std::array<Slot, kSlots>> slots_ = std::make_unique<std::array<Slot, kSlots>>();
};

// A reference for each map centre in use at once: the aircraft, and a PLAN or chart centre or two.
class WayMemo {
 public:
  DistanceCourse Way(LatLon reference, LatLon position) {
    ++now_;
    return TableFor(reference).Way(position, now_);
  }

 private:
  WaysFromReference& TableFor(LatLon reference) {
    const auto found = std::ranges::find_if(tables_, [&](const WaysFromReference& t) { return t.IsFor(reference); });
    if (found != tables_.end()) return *found;
    WaysFromReference& oldest = *std::ranges::min_element(tables_, {}, &WaysFromReference::last_used);
    oldest.Restart(reference);
    return oldest;
  }

  std::array<WaysFromReference, 3> tables_;
  std::uint64_t now_ = 0;
};

// Only render passes and callbacks place points, and all of them hold the module's state lock.
WayMemo way_memo;
[[maybe_unused]] const bool ways_kept = start_values.Keep(way_memo);

}  // namespace

DistanceCourse MapProjection::Way(LatLon position) const { return way_memo.Way(reference, position); }

Point MapProjection::Place(LatLon position) const {
  const DistanceCourse way = Way(position);
  return Place(way.distance, way.course);
}

Point MapProjection::Place(double distance_nm, double true_course) const {
  return OffsetPointByBearing({}, distance_nm * units_per_nm, true_course, up);
}

LatLon MapProjection::PositionAt(Point point) const {
  const double course = Wrap360(up + Degrees(std::atan2(point.x, -point.y)));
  return PointFromCourseDistance(reference, course, std::hypot(point.x, point.y) / units_per_nm);
}

double MapProjection::DistanceTo(LatLon position) const { return Way(position).distance; }

}  // namespace k40::deck
