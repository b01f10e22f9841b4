#pragma once

// The modified route as the RTE page shows it: rows of VIA and TO, numbered from 1.

#include <string>

#include "route/state.h"

namespace k40::deck {

// An empty segment for a number outside the rows.
const RouteSegment& SegmentAt(int segment);

void RebuildRouteSegments();

// The index of the segment's TO leg; that of the last leg when there is no such segment.
int FindLegForSegment(int segment);

// DELETE on TO: removes the segment's legs and finishes the edit. Returns the index of the first, 0 if none went.
int DeleteSegmentLegs(int segment);

// DELETE on VIA: leaves only the TO leg, now direct, and finishes the edit. False if there was nothing to delete.
bool DeleteSegmentVia(int segment);

// Removes the run of legs on `via` that follows leg `index`. The caller finishes the edit.
void RemoveLegsOfVia(int index, const std::string& via);

}  // namespace k40::deck
