#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "navdata/records.h"

namespace k40::deck {

// Points of a PointList, in the list's order. They are valid until that list is replaced.
using PointRefs = std::vector<const NavFix*>;

// Points in file order, indexed by identifier and by position. Every query answers as a scan of the list would.
class PointList {
 public:
  PointList() = default;
  explicit PointList(std::vector<NavFix> points);

  auto begin() const { return points_.begin(); }
  auto end() const { return points_.end(); }
  size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  const NavFix& operator[](size_t index) const { return points_[index]; }

  // Identifiers are compared exactly. Find gives the first such point, or null.
  PointRefs WithIdent(std::string_view ident) const;
  const NavFix* Find(std::string_view ident) const;

  // A point exactly on the circle is within it.
  PointRefs Within(LatLon centre, double radius_nm) const;

  // The first of equally near points; null for an empty list.
  const NavFix* Nearest(LatLon place) const;

 private:
  struct Direction {  // from the centre of the earth, of length 1
    float x, y, z;
    uint32_t point;
  };

  void IndexIdents();
  void IndexPositions();
  uint32_t FirstInBucket(std::string_view ident) const;

  std::vector<NavFix> points_;
  std::vector<uint32_t> bucket_heads_;  // a chained hash table of the identifiers
  std::vector<uint32_t> next_in_bucket_;
  std::vector<Direction> directions_;  // grouped in bands of one degree of latitude, from the south
  std::vector<uint32_t> band_starts_;
};

}  // namespace k40::deck
