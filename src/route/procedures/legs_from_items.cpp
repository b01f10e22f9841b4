/*
 * Holds the steps that the procedure insertions share: making a route leg from a chart item,
 * giving it an altitude restriction, making the destination leg, and tidying the route afterwards.
 * A leg starts unrestricted, and callers try ApplyAltitudeWindow before ApplyAltitude. Merging
 * comes before RefreshModifiedSegment, because it removes legs and so moves the ones around the
 * active leg.
 */
#include "route/procedures/legs_from_items.h"

#include "navdata/airports.h"
#include "route/editing/legs.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/text.h"

namespace k40::deck {

RouteLeg LegFromItem(const ChartItem& item, const char* via_type) {
  RouteLeg leg;
  leg.id = item.ident;
  leg.pos = item.position;
  leg.via = item.via;
  leg.via_type = via_type;
  leg.flyover = item.flyover;
  leg.dep_turn = item.dep_turn;
  leg.vector = item.vector;
  leg.until_alt = item.until_alt;
  leg.from_hdg = item.from_hdg;
  leg.anchor = item.anchor;
  leg.vector_pos = item.vector_pos;
  leg.vector_trk = item.vector_trk;
  return leg;
}

bool ApplyAltitudeWindow(const std::string& text, RouteLeg& leg) {
  if (text.size() != 11 || text.back() != 'B') return false;
  // "0500007000B" splits into "05000" and "07000", giving 5000 and 7000.
  leg.alt_above = LeadingInt(text.substr(0, 5));
  leg.alt_below = LeadingInt(text.substr(5, 5));
  leg.alt_restr = 0;
  leg.restr_type = AltitudeRule::Window;
  // Passing the present speed state on keeps a speed restriction that the leg already has.
  leg.SetRestricted(true, leg.HasSpeedRestriction());
  return true;
}

void ApplyAltitude(const std::string& text, size_t first_sign, RouteLeg& leg) {
  leg.alt_restr = LeadingInt(text);
  leg.SetRestricted(true, leg.HasSpeedRestriction());
  // In "5000+" the sign is at index 4. Without a sign the rule type stays as it was.
  if (text.find('+', first_sign) != std::string::npos) {
    leg.restr_type = AltitudeRule::AtOrAbove;
  } else if (text.find('-', first_sign) != std::string::npos) {
    leg.restr_type = AltitudeRule::AtOrBelow;
  }
}

RouteLeg DestinationLeg() {
  const Airport& airport = airports.fmc_arrival_airport;
  RouteLeg leg = AirportLeg(airport);
  leg.alt = kUnset;
  leg.alt_restr = kUnset;
  // If the runway is not found, the leg keeps what AirportLeg gave it.
  if (const RunwayRecord* runway = Numbered(airport.runways, FindRunwayPosition(airport, selection.fms_arr_rwy))) {
    leg.pos = runway->pos;
    leg.rwy = runway->designator;
  }
  return leg;
}

void MergeRepeatedFixes(const char* shared_tag) {
  for (int i = 2; i <= ModifiedLegCount(); ++i) {
    const RouteLeg& earlier = ModifiedLeg(i - 1);
    // A hold at either leg keeps both, since removing one could lose the hold.
    const bool holds_there = earlier.hold_pos > 0 || ModifiedLeg(i).hold_pos > 0;
    if (earlier.id != ModifiedLeg(i).id || holds_there) continue;
    if (earlier.via_type == shared_tag) route.modified_route_legs[i].via_type = "SIDSTAR";
    // The earlier leg goes and the later one keeps its restrictions. With the same fix at 4 as
    // "SID" and at 5 as "STAR", leg 5 becomes "SIDSTAR" and moves to 4.
    RemoveLegs(i - 1);
  }
}

void RefreshModifiedSegment() {
  const int active = ModifiedActiveLegIndex();
  // The segment needs a leg before the active one, so the origin at index 0 does not qualify.
  if (active == kNoLeg || active < 1) return;
  LnavSegment& segment = route.modified_lnav_segment;
  const bool direct_to_pending = route.pending_stpos > 0 && segment.from_id == kViaDirect;
  // A pending direct-to keeps its own starting point, and just the end of the segment is renewed.
  if (!direct_to_pending) {
    const RouteLeg& from = ModifiedLeg(PreviousWaypoint(route.modified_route_legs, active).value_or(0));
    segment.from_id = from.id;
    segment.from = from.pos;
  }
  segment.to_id = ModifiedLeg(active).id;
  segment.to = ModifiedLeg(active).pos;
}

}  // namespace k40::deck
