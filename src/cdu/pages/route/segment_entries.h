#pragma once

#include "route/state.h"

// The keys beside the VIA and TO rows, for the RTE page and its second version.

namespace k40::deck {

class CduScreen;

enum class RtePageVersion { First, Second };

// Acts on the frame's key. `first` is the segment in the top row.
void RunSegmentKey(CduScreen& screen, int first, RtePageVersion version);

// Makes a waypoint candidate (from 1) the TO fix of a new direct row in the place of that segment.
void InsertDirectSegment(int segment, int candidate);

// Whether the route is open after this row.
inline bool EndsInBreak(const RouteSegment& segment) {
  return segment.to == kOpenAirwayId || segment.to == kDiscontinuityId;
}

}  // namespace k40::deck
