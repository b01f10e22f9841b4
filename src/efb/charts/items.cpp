/*
 * Turns the legs of a procedure into the items that the chart pages draw, and gathers the radio
 * and runway data for the approach chart's header. SIDs and STARs keep every leg and share one
 * builder, while approaches filter their legs first; both ways pass each leg through the same
 * navaid lookup. The route labels come from the shared selection and not from the procedure handed
 * in, so the two must agree when a builder is called.
 */
#include "efb/charts/items.h"

#include <algorithm>

#include "navdata/database.h"
#include "navdata/indexed_file.h"
#include "route/procedures/items.h"
#include "route/procedures/selection.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr size_t kLongestNavaidIdent = 3;
constexpr std::string_view kChartedRoles[] = {"IAF", "MAP", "FAF", "ARC", "HP"};

struct RadioService {
  std::string_view code;
  std::string ApproachChartHeader::*frequency;
};
constexpr RadioService kRadioServices[] = {
    {"ATI", &ApproachChartHeader::atis},   {"APP", &ApproachChartHeader::approach},
    {"GND", &ApproachChartHeader::ground}, {"CLD", &ApproachChartHeader::clearance},
    {"TWR", &ApproachChartHeader::tower},
};

// The placeholder "---" is not copied as a transition, because the chart pages test for an empty
// string.
ChartItem ChartedLeg(const ProcedureLeg& leg) {
  ChartItem item = ChartItemFromLeg(leg);
  if (leg.transition != "---") item.transition = leg.transition;
  // A longer ident, such as a five-letter fix, cannot be a navaid here and skips the search.
  if (item.ident.size() > kLongestNavaidIdent) return item;
  for (const PointRef navaid : navdata.navaid_list.WithIdent(item.ident)) {
    // Navaid idents are reused around the world, so the exact latitude picks the one that lies at
    // this fix.
    if (navaid->pos.lat != item.position.lat) continue;
    item.navaid_name = navaid->name;
    item.navaid_freq = navaid->freq;
    break;
  }
  return item;
}

std::vector<ChartItem> TerminalRouteItems(const Procedure& procedure, const std::string& label) {
  std::vector<ChartItem> items;
  for (const ProcedureLeg& leg : procedure.legs) {
    ChartItem item = ChartedLeg(leg);
    item.role = leg.role;
    item.runway = leg.runway;
    // Nothing leads to the first item, so it gets no route label.
    if (!items.empty()) item.via = label;
    items.push_back(std::move(item));
  }
  return items;
}

bool IsChosen(const std::string& transition) { return !transition.empty() && transition != kNotSelected; }

// Each TakeWord consumes a word of the line: airport, service code, frequency. A missing file
// reads as empty text and leaves the header blank. If a code is repeated, the last line wins.
void ReadFrequencies(const std::string& icao, ApproachChartHeader& header) {
  const std::string text = ReadFile(NavdataPath("aptcomms.txt"), kLargestNavdataFile).value_or("");
  bool found = false;
  for (std::string_view line : SplitLines(text)) {
    if (line.starts_with(';') || Trim(line).empty()) continue;
    if (!EqualsIgnoringCase(TakeWord(line), icao)) {
      // An airport's lines are taken to stand together, so the first line of another airport ends
      // the search.
      if (found) return;
      continue;
    }
    found = true;
    const std::string_view code = TakeWord(line);
    for (const RadioService& service : kRadioServices) {
      if (EqualsIgnoringCase(code, service.code)) header.*service.frequency = TakeWord(line);
    }
  }
}

}  // namespace

// A SID is labelled in the order flown, "SID.TRANSITION"; a STAR is the other way round,
// "TRANSITION.STAR".
std::vector<ChartItem> BuildSidChartItems(const Procedure& sid) {
  const std::string& transition = selection.fms_sid_trans;
  return TerminalRouteItems(sid, IsChosen(transition) ? selection.fms_sid + "." + transition : selection.fms_sid);
}

std::vector<ChartItem> BuildStarChartItems(const Procedure& star) {
  const std::string& transition = selection.fms_star_trans;
  std::vector<ChartItem> items =
      TerminalRouteItems(star, IsChosen(transition) ? transition + "." + selection.fms_star : selection.fms_star);
  for (ChartItem& item : items) item.role.clear();
  return items;
}

std::vector<ChartItem> BuildApproachChartItems(const Procedure& approach) {
  std::vector<ChartItem> items;
  for (const ProcedureLeg& leg : approach.legs) {
    if (leg.approach_type == approach.type_text && (leg.runway.empty() || Contains(leg.runway, approach.runways))) {
      ChartItem item = ChartedLeg(leg);
      item.via = leg.approach_type;
      item.dep_turn = LegTurn::None;
      if (std::ranges::count(kChartedRoles, leg.role) > 0) item.role = leg.role;
      // The fix at which a transition ends is where the approach itself begins.
      if (item.role == "IAF" && !items.empty() && items.back().ident == item.ident) item.transition.clear();
      items.push_back(std::move(item));
    }
    // The test follows the push, so the missed approach point can still be the last item and the
    // legs beyond it stay out.
    if (leg.role == "MAP") break;
  }
  return items;
}

ApproachChartHeader BuildApproachChartHeader(const Airport& airport, const Procedure& approach) {
  ApproachChartHeader header;
  ReadFrequencies(airport.icao, header);
  header.elevation_ft = airport.elevation_ft;

  const auto runway = std::ranges::find(airport.runways, approach.runways, &RunwayRecord::designator);
  // Without a matching runway the course and the localizer frequency stay 0.
  if (runway != airport.runways.end()) {
    header.final_course = runway->course;
    header.localizer_mhz = LeadingNumber(runway->loc_frequency);
  }
  const auto missed_approach_point = std::ranges::find(approach.legs, "MAP", &ProcedureLeg::role);
  if (missed_approach_point != approach.legs.end()) header.map_altitude_text = missed_approach_point->altitude_text;
  return header;
}

}  // namespace k40::deck
