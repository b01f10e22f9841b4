#pragma once

#include <string_view>

#include "cdu/state.h"

// What the route pages do to the legs of the modified route. The caller has begun the edit; these finish it.

namespace k40::deck {

// Takes a leg out and, unless `remove_only`, leaves a discontinuity in its place.
void InsertDiscontinuity(int leg, bool remove_only, Side side);

// Inserts a waypoint candidate (from 1) before that leg, and returns where it went. Before the active leg this is a
// direct-to. The fix of a hold gets no discontinuity behind it.
int InsertLegFromScratchpad(int leg, int candidate, bool for_hold);

// Inserts a point on the track that many NM after the leg's waypoint, or before it if negative. False if there is no
// track on that side.
bool InsertAlongTrackWaypoint(int leg, int along_track_offset);

// Inserts the candidate as the fix of a new hold, behind the leg that was picked for HOLD AT.
void HoldAtPickedLeg(int candidate);

// If the last entry gave a bearing from a place, moves the candidate to the point meant and gives it a name.
void PlaceCreatedWaypoint(int candidate);

// Reads the scratchpad into the waypoint candidates. False, with a message, when it names no point.
bool ParseScratchpadWaypoint(const Cdu& cdu);

// Lets the crew choose among the candidates, which then completes `insert_index` of the page `return_to`.
void OpenSelectWptPage(Cdu& cdu, CduPageId return_to, int insert_index);

// Before an identifier in the scratchpad: the next left key on LEGS puts a hold at hold_at_candidate.
inline constexpr std::string_view kHoldAtPrefix = "HOLD AT ";

}  // namespace k40::deck
