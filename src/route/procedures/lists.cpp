/*
 * Builds the rows for choosing runways, procedures, transitions and approaches from the procedures
 * already loaded into the airport records. The choices narrow each other: a list is filtered by
 * the selections passed in, and kNotSelected switches a filter off. Each build replaces its former
 * rows, so a list must be rebuilt when a selection it depends on changes. Most results go into the
 * airport record, but the approach rows are kept in `selection`, and two of the arrival builders
 * can also adjust the selection itself.
 */
#include "route/procedures/lists.h"

#include <algorithm>

#include "navdata/airports.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr size_t kMostApproachPairs = 50;
constexpr size_t kMostApproachTransitions = 140;

using Procedures = std::vector<Procedure>;

bool ServesEveryRunway(const Procedure& procedure) { return procedure.runways.empty() || procedure.runways == "---"; }

bool ServesRunway(const Procedure& procedure, const std::string& runway) {
  return runway == kNotSelected || ServesEveryRunway(procedure) ||
         Contains("," + procedure.runways + ",", "," + runway + ",");
}

bool OffersTransition(const Procedure& procedure, const std::string& transition) {
  // One leg on the transition is enough, and the text must match exactly.
  return transition == kNotSelected || std::ranges::count(procedure.legs, transition, &ProcedureLeg::transition) > 0;
}

bool IsListed(const std::vector<IndexedRow>& rows, const std::string& text) {
  return std::ranges::find(rows, text, &IndexedRow::text) != rows.end();
}

std::vector<std::string> RunwayRows(const Airport& airport, const Procedures& procedures, const std::string& name) {
  const auto chosen = std::ranges::find(procedures, name, &Procedure::name);
  std::vector<std::string> rows;
  for (const RunwayRecord& runway : airport.runways) {
    // A name that matches no procedure, such as when none is selected, offers all runways of the
    // airport.
    if (chosen == procedures.end() || ServesRunway(*chosen, runway.designator)) rows.push_back(runway.designator);
  }
  return rows;
}

std::vector<std::string> ProcedureRows(const Procedures& procedures, const std::string& runway,
                                       const std::string& transition) {
  std::vector<std::string> rows;
  for (const Procedure& procedure : procedures) {
    if (ServesRunway(procedure, runway) && OffersTransition(procedure, transition)) rows.push_back(procedure.name);
  }
  return rows;
}

std::vector<IndexedRow> TransitionRows(const Procedures& procedures, const std::string& name,
                                       const std::string& runway) {
  std::vector<IndexedRow> rows;
  for (const Procedure& procedure : procedures) {
    if ((name != kNotSelected && procedure.name != name) || !ServesRunway(procedure, runway)) continue;
    for (const ProcedureLeg& leg : procedure.legs) {
      // Legs without a transition or marked "*" belong to no particular one, so they add no row.
      if (leg.transition.empty() || leg.transition_marker == "*" || IsListed(rows, leg.transition)) continue;
      rows.push_back({leg.transition});
    }
  }
  std::ranges::sort(rows, {}, &IndexedRow::text);
  return rows;
}

// One row for each run of legs with the same type and runway.
std::vector<ListRow> ApproachRows(std::string_view runway) {
  std::vector<ListRow> rows;
  for (const Procedure& approach : airports.fmc_arrival_airport.approaches) {
    // The runway text must be equal as a whole here, so an approach for "26L,26R" is not found
    // under "26L".
    if (runway != kNotSelected && approach.runways != runway) continue;
    for (const ProcedureLeg& leg : approach.legs) {
      const ListRow row{leg.approach_type, leg.runway};
      // Compares with the last row alone, so a pair that returns after another is listed again:
      // legs A, A, B, A give rows A, B, A.
      if (rows.empty() || rows.back() != row) rows.push_back(row);
    }
  }
  return rows;
}

std::vector<ListRow> ApproachRowsAfter(const Procedure& star) {
  if (ServesEveryRunway(star)) return ApproachRows(kNotSelected);
  std::vector<ListRow> rows;
  // The rows follow the order of the STAR's runways: "26L,26R" gives the approaches to 26L and
  // then those to 26R. An empty entry ends the list.
  for (const std::string_view runway : Split(star.runways, ',')) {
    if (runway.empty()) break;
    std::ranges::move(ApproachRows(runway), std::back_inserter(rows));
  }
  return rows;
}

bool BelongsToChosenApproach(const ProcedureLeg& leg) {
  const std::string& runway = selection.fms_appr_rwy;
  // An unselected type or runway lets every leg through on that point, and a leg without a runway
  // suits them all.
  return (selection.fms_appr == kNotSelected || leg.approach_type == selection.fms_appr) &&
         (runway == kNotSelected || leg.runway.empty() || Contains(leg.runway, runway));
}

}  // namespace

void BuildDepartureRunwayList(const std::string& sid) {
  DepartureAirport& origin = airports.fmc_departure_airport;
  origin.runway_rows = RunwayRows(origin, origin.sids, sid);
}

void BuildSidList(const std::string& runway, const std::string& transition) {
  DepartureAirport& origin = airports.fmc_departure_airport;
  origin.sid_rows = ProcedureRows(origin.sids, runway, transition);
}

void BuildSidTransitionList(const std::string& sid, const std::string& runway) {
  DepartureAirport& origin = airports.fmc_departure_airport;
  origin.transition_rows = TransitionRows(origin.sids, sid, runway);
}

void BuildArrivalRunwayList(const std::string& star) {
  ArrivalAirport& destination = airports.fmc_arrival_airport;
  destination.runway_rows = RunwayRows(destination, destination.stars, star);
  // A single runway leaves nothing to choose, so it is selected at once. With none or several, the
  // selection stays as it was.
  if (destination.runway_rows.size() == 1) selection.fms_appr_rwy = destination.runway_rows.front();
}

void BuildStarList(const std::string& runway, const std::string& transition) {
  ArrivalAirport& destination = airports.fmc_arrival_airport;
  destination.star_rows = ProcedureRows(destination.stars, runway, transition);
}

void BuildStarTransitionList(const std::string& star, const std::string& runway) {
  ArrivalAirport& destination = airports.fmc_arrival_airport;
  destination.star_transition_rows = TransitionRows(destination.stars, star, runway);
}

void BuildArrivalApproachList() {
  const Procedure* star = Numbered(airports.fmc_arrival_airport.stars, selection.fms_star_idx);
  std::vector<ListRow>& rows = selection.approach_rows;
  // Without a chosen STAR the list is empty, not unfiltered.
  rows = star ? ApproachRowsAfter(*star) : std::vector<ListRow>{};

  const auto chosen = std::ranges::find(rows, ListRow{selection.fms_appr, selection.fms_appr_rwy});
  if (selection.fms_appr_row > 0 && chosen != rows.end()) {
    // The chosen pair may have moved in the new list, so its row is looked up again. Rows count
    // from 1: a pair at offset 2 becomes row 3. If no row was chosen or the pair is gone, the
    // number is left alone.
    selection.fms_appr_row = static_cast<int>(chosen - rows.begin()) + 1;
  }
}

void BuildApproachPairs(const std::string& runway) {
  // Writes to the same list as BuildArrivalApproachList, so whichever ran last decides what it
  // shows.
  selection.approach_rows = ApproachRows(runway);
  if (selection.approach_rows.size() > kMostApproachPairs) selection.approach_rows.resize(kMostApproachPairs);
}

void BuildApproachTransitionList() {
  std::vector<IndexedRow>& rows = airports.fmc_arrival_airport.approach_transition_rows;
  rows.clear();
  for (const Procedure& approach : airports.fmc_arrival_airport.approaches) {
    for (const ProcedureLeg& leg : approach.legs) {
      if (!BelongsToChosenApproach(leg) || IsListed(rows, leg.transition)) continue;
      // A full list ends the whole search, and the rows found so far are kept.
      if (rows.size() == kMostApproachTransitions) return;
      // An empty transition gets a row only from a leg marked "*", and the check above keeps it to
      // one. The rows stay in the order of the legs, whereas TransitionRows sorts them.
      if (!leg.transition.empty() || leg.transition_marker == "*") rows.push_back({leg.transition});
    }
  }
}

}  // namespace k40::deck
