#include "route/segments.h"

#include <algorithm>

#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/procedures/selection.h"

namespace k40::deck {
namespace {

// A departure goes as a whole, although its first leg has no VIA and so a row of its own.
bool AreDeletedTogether(const RouteLeg& leg, const RouteLeg& neighbour) {
  if (leg.via_type == "SID") return neighbour.via_type == "SID";
  return !neighbour.IsDirect() && neighbour.via == leg.via;
}

// The VIA of a procedure is its name, with the transition's behind a SID's and before a STAR's.
void UnselectProcedureOf(const RouteLeg& leg) {
  if (leg.via == selection.fms_sid || leg.via.starts_with(selection.fms_sid + ".")) selection.fms_sid = kNotSelected;
  if (leg.via == selection.fms_star || leg.via.ends_with("." + selection.fms_star)) selection.fms_star = kNotSelected;
}

// Removes the run of legs around the TO leg of a segment, and returns the index of the first.
int RemoveRunAround(int to_leg) {
  int first = to_leg;
  while (first > 1 && AreDeletedTogether(ModifiedLeg(first), ModifiedLeg(first - 1))) --first;
  int last = to_leg;
  while (last + 1 < ModifiedLegCount() && AreDeletedTogether(ModifiedLeg(last), ModifiedLeg(last + 1))) ++last;

  for (int i = first; i <= last; ++i) UnselectProcedureOf(ModifiedLeg(i));
  RemoveLegs(first, last - first + 1);
  return first;
}

}  // namespace

const RouteSegment& SegmentAt(int segment) {
  static const RouteSegment kEmpty;
  const RouteSegment* found = Numbered(route.route_segments, segment);
  return found ? *found : kEmpty;
}

void RebuildRouteSegments() {
  std::vector<RouteSegment>& segments = route.route_segments;
  segments.clear();
  for (int i = 1; i < ModifiedLegCount(); ++i) {
    const RouteLeg& leg = ModifiedLeg(i);
    if (leg.IsDirect()) {
      segments.push_back({leg.id, kViaDirect, "", i});
    } else if (segments.empty() || segments.back().via != leg.via || leg.IsOpenAirway()) {
      segments.push_back({leg.id, leg.via, leg.via_type, i});
    } else {
      segments.back().to = leg.id;
      segments.back().last_leg = i;
    }
  }
}

int FindLegForSegment(int segment) {
  const RouteSegment* found = Numbered(route.route_segments, segment);
  return found ? std::min(found->last_leg, ModifiedLegCount()) : ModifiedLegCount();
}

int DeleteSegmentLegs(int segment) {
  const int to_leg = FindLegForSegment(segment);
  if (to_leg >= ModifiedLegCount() || ModifiedLeg(to_leg).IsDiscontinuity()) return 0;
  const int first = RemoveRunAround(to_leg);
  ResumeAtFirstChangedLeg();
  FinishRouteEdit();
  return first;
}

bool DeleteSegmentVia(int segment) {
  const int to_leg = FindLegForSegment(segment);
  if (to_leg >= ModifiedLegCount() || ModifiedLeg(to_leg).IsDirect()) return false;
  int first = to_leg;
  while (first > 1 && ModifiedLeg(first - 1).via == ModifiedLeg(to_leg).via) --first;
  route.modified_route_legs[to_leg].via.clear();
  RemoveLegs(first, to_leg - first);
  FinishRouteEdit();
  return true;
}

void RemoveLegsOfVia(int index, const std::string& via) {
  int last = index;
  while (last + 1 < ModifiedLegCount() && ModifiedLeg(last + 1).via == via) ++last;
  RemoveLegs(index + 1, last - index);
}

}  // namespace k40::deck
