/*
 * Expands the chosen SID and approach into chart items by keeping the legs that suit the selected
 * runway and transition. Both previews clear their list and refill it through ChartItemFromLeg,
 * which BuildStarItems uses as well. The SID is looked up by its index, while the approach is
 * gathered from all approaches of the airport by comparing each leg. Building the SID can also
 * change the loaded procedure, because its first climb may be laid out anew for the chosen runway.
 */
#include "route/procedures/items.h"

#include <algorithm>

#include "navdata/airports.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/procedures/leg_codes.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr size_t kMostSidItems = 79;
// About 0.49 nm.
constexpr double kLiftOffNm = 3000.0 / 6076;  // beyond the threshold

constexpr std::string_view kApproachRoles[] = {"IAF", "MAP", "FAF", "ARC", "HP"};
// Legs with one of these transitions are flown whichever transition is chosen.
constexpr std::string_view kCommonApproachTransitions[] = {"IAF*", "---", "MAP", "FAF", ""};

bool IsAmong(const auto& words, std::string_view word) { return std::ranges::count(words, word) > 0; }

std::string SidLabel() {
  const std::string& transition = procedure_items.sid_item_trans;
  return transition.empty() || transition == kNotSelected ? selection.fms_sid : selection.fms_sid + "." + transition;
}

// A "*" marker lets a leg pass for any transition, but the leg must still suit the runway.
bool IsOnChosenSid(const ProcedureLeg& leg) {
  const bool on_transition =
      leg.transition.empty() || leg.transition == procedure_items.sid_item_trans || leg.transition_marker == "*";
  const bool for_runway =
      leg.runway.empty() || leg.runway == "---" || Contains(leg.runway, procedure_items.sid_item_rwy);
  return on_transition && for_runway;
}

// A first climb that several runways share was laid out from only one of them.
void AnchorClimbToChosenRunway(ProcedureLeg& leg) {
  const DepartureAirport& origin = airports.fmc_departure_airport;
  const std::string& designator = procedure_items.sid_item_rwy;
  // Nothing is moved if no runway is chosen, if the code has no "/UA" part, or if the leg was
  // already laid out for exactly this runway.
  if (selection.fms_dep_rwy_pos <= 0 || !CodeHas(leg.leg_code, "/UA") || leg.runway == designator) return;
  // An unknown designator falls back to the first runway, so null is left for an airport without
  // runways.
  const RunwayRecord* runway = Numbered(origin.runways, std::max(FindRunwayPosition(origin, designator), 1));
  if (!runway) return;

  CodedLegSetting climb;
  climb.start = PointFromCourseDistance(runway->pos, runway->course + origin.magvar, kLiftOffNm);
  climb.course_before = leg.course;
  climb.fix = climb.start;
  climb.altitude_ft = Truncate(leg.altitude);
  climb.elevation_ft = origin.elevation_ft;
  climb.magvar = origin.magvar;
  // If the code gives no end, the leg ends where it starts. Position and reference are written in
  // pairs because ChartItemFromLeg copies all four points. The result depends on the runway and
  // not on the leg's old points, so repeating it for the same runway changes nothing.
  leg.pos = leg.ref = ParseSidStarLeg(leg.leg_code, climb).value_or(climb.start);
  leg.start = leg.ref2 = climb.start;
}

bool IsOnChosenApproach(const ProcedureLeg& leg) {
  // Unlike for a SID, a runway of "---" is not accepted here as serving all runways.
  const bool for_runway = leg.runway.empty() || Contains(leg.runway, selection.fms_appr_rwy);
  const bool on_transition = leg.transition == selection.fms_appr_trans || leg.transition_marker == "*" ||
                             IsAmong(kCommonApproachTransitions, leg.transition);
  return leg.approach_type == selection.fms_appr && for_runway && on_transition;
}

PointRef VorAt(const ChartItem& item) {
  constexpr size_t kVorIdentLength = 3;
  if (item.ident.size() != kVorIdentLength) return nullptr;
  for (const PointRef navaid : navdata.navaid_list.WithIdent(item.ident)) {
    // Several stations can share an ident, so the position must match exactly to pick the right
    // one.
    if (navaid->kind == "V" && navaid->pos == item.position) return navaid;
  }
  return nullptr;
}

// Of the last VOR that a VOR-DME approach passes over.
std::string ApproachVorFrequency(const std::vector<ChartItem>& items) {
  std::string frequency = "---";
  // The label starts with the approach type, so the items need their `via` before this is called.
  if (items.empty() || !items.front().via.starts_with("VDM")) return frequency;
  for (const ChartItem& item : items) {
    if (const PointRef vor = VorAt(item)) frequency = vor->freq;
  }
  return frequency;
}

}  // namespace

ChartItem ChartItemFromLeg(const ProcedureLeg& leg) {
  ChartItem item;
  item.ident = leg.ident;
  item.alt_text = leg.altitude_text;
  item.position = leg.pos;
  item.flyover = leg.fly_over;
  item.dep_turn = leg.turn_direction;
  item.anchor = leg.start;
  item.vector_pos = leg.ref;
  item.vector_trk = leg.ref2;
  item.vector = leg.leg_code;
  item.until_alt = leg.altitude;
  item.from_hdg = leg.course;
  return item;
}

void BuildSidPreviewItems() {
  std::vector<ChartItem>& items = procedure_items.sid_items;
  items.clear();
  Procedure* sid = Numbered(airports.fmc_departure_airport.sids, selection.fms_sid_idx);
  if (!sid) return;

  for (ProcedureLeg& leg : sid->legs) {
    // Once the list is full, the remaining legs are passed over.
    if (!IsOnChosenSid(leg) || items.size() == kMostSidItems) continue;
    const bool is_first = items.empty();
    // Must happen before the conversion, which copies the leg's points into the item.
    if (is_first) AnchorClimbToChosenRunway(leg);
    ChartItem& item = items.emplace_back(ChartItemFromLeg(leg));
    // The first item stays without a label, as in BuildStarItems.
    if (!is_first) item.via = SidLabel();
  }
}

void BuildApproachPreviewItems() {
  std::vector<ChartItem>& items = procedure_items.approach_items;
  items.clear();
  for (const Procedure& approach : airports.fmc_arrival_airport.approaches) {
    for (const ProcedureLeg& leg : approach.legs) {
      if (!IsOnChosenApproach(leg)) continue;
      ChartItem& item = items.emplace_back(ChartItemFromLeg(leg));
      item.via = leg.approach_type + approach.runways;
      item.dep_turn = LegTurn::None;
      // A role outside the list is dropped, and the item's role stays empty.
      if (IsAmong(kApproachRoles, leg.role)) item.role = leg.role;
    }
  }
  active_approach.pending_appr_freq = ApproachVorFrequency(items);
}

}  // namespace k40::deck
