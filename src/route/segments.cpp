#include "route/segments.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

const RouteSegment& SegmentAt(int segment) {
  // PENDING
  static const RouteSegment none{};
  return none;
}

void RebuildRouteSegments() {
  // PENDING
}

int FindLegForSegment(int segment) {
  // PENDING
  return {};
}

int DeleteSegmentLegs(int segment) {
  // PENDING
  return {};
}

bool DeleteSegmentVia(int segment) {
  // PENDING
  return {};
}

void RemoveLegsOfVia(int index, const std::string& via) {
  // PENDING
}

}  // namespace k40::deck
