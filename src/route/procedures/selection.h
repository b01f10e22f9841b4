#pragma once

// What the crew has chosen on the DEPARTURES and ARRIVALS pages, and the lists that they choose from.

#include <string>
#include <vector>

#include "navdata/records.h"
#include "route/state.h"

namespace k40::deck {

struct ListRow {
  std::string text;    // of an approach: its type, such as "ILS"
  std::string detail;  // and its runway

  bool operator==(const ListRow&) const = default;
};

// Numbers count from 1; 0 = none.
struct ProcedureSelection {
  std::string fms_dep_rwy = kNotSelected;
  std::string pending_dep_rwy = kNotSelected;  // entered on the RTE page for the modification
  std::string fms_sid = kNotSelected;
  std::string fms_sid_trans = kNotSelected;
  int fms_dep_rwy_pos = 0;  // among the origin's runways
  int fms_sid_idx = 0;      // among its SIDs

  std::string fms_arr_rwy = kNotSelected;
  std::string fms_star = kNotSelected;
  std::string fms_star_trans = kNotSelected;
  int fms_dest_rwy_pos = 0;  // among the destination's runways
  int fms_star_idx = 0;      // among its STARs

  std::string fms_appr;  // the approach type
  std::string fms_appr_rwy;
  std::string fms_appr_trans;
  int fms_appr_row = 0;  // among approach_rows
  std::vector<ListRow> approach_rows;
};
inline ProcedureSelection selection;

// The choices as last executed; ERASE returns to them.
struct ExecutedSelection {
  std::string act_dep_rwy = kNotSelected;
  std::string act_sid = kNotSelected;
  std::string act_sid_trans = kNotSelected;
  std::string act_arr_rwy = kNotSelected;
  std::string act_star = kNotSelected;
  std::string act_star_trans = kNotSelected;
  int act_dep_rwy_pos = 0;
  int act_dest_rwy_pos = 0;
  std::string act_appr{};
  std::string act_appr_rwy{};
  std::string act_appr_trans{};
  std::vector<ListRow> act_approach_rows{};  // choosing another STAR lists other approaches
  int act_appr_row = 0;
  int act_arr_page_sel = 0;  // the row of the approach transition
};
inline ExecutedSelection executed_selection;

// Hands each choice that EXEC keeps to `pair`, with its kept copy: recording and ERASE walk the same list.
template <typename Pair>
void PairExecutedChoices(ProcedureSelection& choices, ExecutedSelection& kept, Pair pair) {
  pair(choices.fms_dep_rwy, kept.act_dep_rwy);
  pair(choices.fms_dep_rwy_pos, kept.act_dep_rwy_pos);
  pair(choices.fms_sid, kept.act_sid);
  pair(choices.fms_sid_trans, kept.act_sid_trans);
  pair(choices.fms_arr_rwy, kept.act_arr_rwy);
  pair(choices.fms_dest_rwy_pos, kept.act_dest_rwy_pos);
  pair(choices.fms_star, kept.act_star);
  pair(choices.fms_star_trans, kept.act_star_trans);
  pair(choices.fms_appr, kept.act_appr);
  pair(choices.fms_appr_rwy, kept.act_appr_rwy);
  pair(choices.fms_appr_trans, kept.act_appr_trans);
  pair(choices.approach_rows, kept.act_approach_rows);
  pair(choices.fms_appr_row, kept.act_appr_row);
}

// The chosen runways and approach, or null.
const RunwayRecord* DepartureRunway();
const RunwayRecord* DestinationRunway();
const ListRow* SelectedApproach();

// The runway's number among the airport's, or 0.
int FindRunwayPosition(const Airport& airport, const std::string& designator);

// For a new airport: nothing is chosen there yet.
void ClearDepartureSelection();
void ClearArrivalSelection();

// EXEC: the runway positions become those of the chosen runways, at the modified route's own airports.
void ResolveSelectedRunways();

}  // namespace k40::deck
