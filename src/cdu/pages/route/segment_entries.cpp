/*
 * Carries out the keys beside the VIA and TO rows as edits of the modified route. RunSegmentKey
 * begins the edit, turns the key into a segment number and hands it to the VIA or TO handler.
 * These delete, join an airway, go direct to a fix further on, or add a direct row. Airway and fix
 * entries work through one shared candidate list, so it must be filled before anything is picked
 * or inserted from it.
 */
#include "cdu/pages/route/segment_entries.h"

#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/legs/leg_editing.h"
#include "cdu/pages/route/rte_entries.h"
#include "route/editing/airways.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/procedures/insertion.h"
#include "route/segments.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

void Commit(Cdu& cdu) {
  FinishRouteEdit();
  cdu.ClearEntry();
}

void FinishDelete(Cdu& cdu, bool deleted) {
  if (!deleted) return RejectEntry(cdu, Message::InvalidDelete);
  cdu.ClearMessage();
}

void OnViaKey(Cdu& cdu, int segment, RtePageVersion version) {
  const bool first_version = version == RtePageVersion::First;
  if (cdu.DeleteRequested()) {
    // The first version removes the row's VIA, the second its legs; for the second, no legs
    // removed counts as an invalid delete.
    return FinishDelete(cdu, first_version ? DeleteSegmentVia(segment) : DeleteSegmentLegs(segment) > 0);
  }
  if (cdu.scratchpad.empty()) return;
  // An airway is joined from the segment before, and the first segment has none.
  if (segment == 1) return RejectEntry(cdu, Message::EntryNotAllowed);

  if (!InsertAirway(segment, FindLegForSegment(segment - 1), cdu.scratchpad)) {
    if (!first_version) return RejectEntry(cdu, Message::EntryNotAllowed);
    return RejectEntry(cdu, Message::RouteNotFound, "NOT IN DATABASE");
  }
  if (!PickPendingCandidate(segment)) EditAirwaySegment(FindLegForSegment(segment), cdu.scratchpad);
  Commit(cdu);
}

// 0 when there is none.
int FindLaterSegment(int segment, const std::string& to) {
  // Starts behind the given row, so an earlier fix of that name is not found, and the nearest
  // later one wins.
  for (int later = segment + 1; later <= RouteSegmentCount(); ++later) {
    if (SegmentAt(later).to == to) return later;
  }
  return 0;
}

// Reads the row's airway afresh, as any entry since may have replaced the candidates.
bool ChooseAirwayExit(int segment, const std::string& fix) {
  if (!InsertAirway(segment, SegmentAt(segment - 1).last_leg, SegmentAt(segment).via)) return false;
  // Reads the candidates that InsertAirway has just filled, so it must follow that call.
  const int exit = FindCandidateIndex(fix);
  waypoint_entry.airway_exit_index = exit;
  // 0 means that the fix is not on the airway; an exit equal to the entry would leave no stretch
  // to fly.
  return exit != 0 && exit != waypoint_entry.airway_entry_index;
}

void EnterAirwayExit(Cdu& cdu, int segment) {
  // A copy, as the via is still needed while the legs behind the segment are being removed.
  const RouteSegment row = SegmentAt(segment);
  const bool open = row.to == kOpenAirwayId;
  if (!ChooseAirwayExit(segment, cdu.scratchpad)) {
    if (open) cdu.ClearEntry();
    return RejectEntry(cdu, Message::EntryNotAllowed);
  }
  const int join_leg = SegmentAt(segment - 1).last_leg;
  // An airway that already has an exit gives up its old legs first, or the new ones would be added
  // to them.
  if (!open) RemoveLegsOfVia(join_leg, row.via);
  InsertAirwayLegs(join_leg + 1);
  RepositionCodedLegs();
  if (!open) ResumeAtFirstChangedLeg();
  Commit(cdu);
}

void EnterDirectFix(Cdu& cdu, int segment) {
  if (!ParseScratchpadWaypoint(cdu)) return;
  cdu.ClearEntry();
  // Several fixes share the name, so the selection page takes over with this segment number and
  // later calls InsertDirectSegment itself. A single fix is candidate 1.
  if (WaypointCandidateCount() > 1) return OpenSelectWptPage(cdu, CduPageId::Rte, segment);
  InsertDirectSegment(segment, 1);
}

void OnToKey(Cdu& cdu, int segment, RtePageVersion version) {
  const bool first_version = version == RtePageVersion::First;
  if (cdu.DeleteRequested()) return FinishDelete(cdu, first_version && DeleteSegmentLegs(segment) > 0);

  const RouteSegment row = SegmentAt(segment);
  if (cdu.scratchpad.empty()) {
    // With nothing typed, the key copies the row's fix into the scratchpad; the first version
    // leaves out the open-airway mark.
    if (row.to != kOpenAirwayId || !first_version) cdu.scratchpad = row.to;
    return;
  }
  if (cdu.scratchpad == row.to) return RejectEntry(cdu, Message::EntryNotAllowed);
  // Tested before the airway case, so a fix that already stands further down is flown to directly
  // instead of being inserted again.
  if (const int later = FindLaterSegment(segment, cdu.scratchpad)) {
    return InsertDirectTo(row.last_leg, FindLegForSegment(later), cdu.side);
  }
  if (row.to == kOpenAirwayId || row.via_type == "AWY") return EnterAirwayExit(cdu, segment);
  EnterDirectFix(cdu, segment);
}

}  // namespace

void RunSegmentKey(CduScreen& screen, int first, RtePageVersion version) {
  Cdu& cdu = screen.cdu;
  const CduKeyCode key = screen.key;
  // L6 is not handled here.
  if (!IsLineKey(key) || key == L6) return;
  if (key == R6) return cdu.DeleteRequested() ? RejectEntry(cdu, Message::InvalidDelete) : ActivateOrOpenPerfInit(cdu);

  BeginRouteEdit();
  // Keys below the blank row act on it: with 7 segments and 6 in the top row, the fourth row would
  // be 9 but becomes 8.
  const int blank_row = RouteSegmentCount() + 1;
  (IsLeftKey(key) ? OnViaKey : OnToKey)(cdu, std::min(first + RowOf(key) - 1, blank_row), version);
}

void InsertDirectSegment(int segment, int candidate) {
  // The chosen candidate must be selected first, because the waypoint is created and then inserted
  // from that selection.
  SelectDesiredWaypointEntry(candidate);
  PlaceCreatedWaypoint(1);
  InsertWaypointAndDiscontinuity(FindLegForSegment(segment));
}

}  // namespace k40::deck
