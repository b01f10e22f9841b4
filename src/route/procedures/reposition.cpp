/*
 * Offers the points from which an approach to one runway of the reposition airport can start. One
 * builder lists the approaches to that runway, the other turns the chosen row into a straight-in
 * point followed by the starting fixes found in the matching procedures. Both take the runway from
 * approach_reposition and write their results there. The second reads the rows that the first has
 * filled, so the approach list must be built before the points.
 */
#include "route/procedures/reposition.h"

#include <algorithm>
#include <span>

#include "common/conversions.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kStraightInNm = 15;
constexpr double kStartHeightFt = 2000;  // above the airport, where the procedure gives no altitude

using Legs = std::span<const ProcedureLeg>;

const RunwayRecord* ChosenRunway() {
  return Numbered(airports.reposition_airport.runways, approach_reposition.reposition_rwy_idx);
}

// Adding magvar turns the stored magnetic courses into true ones. With a course of 350 and a
// variation of 13 the sum is 363, which Wrap360 brings to 3.
RepositionPoint StraightInPoint(const RunwayRecord& runway) {
  const Airport& airport = airports.reposition_airport;
  return {.name = "NONE",
          .pos = PointFromCourseDistance(runway.pos, runway.reciprocal_course + airport.magvar, kStraightInNm),
          .alt = airport.elevation_ft + kStartHeightFt,
          .course = Wrap360(runway.course + airport.magvar),
          .nav_freq = LeadingInt(runway.loc_frequency) != 0 ? FrequencyFromText(runway.loc_frequency) : 0};
}

// A first leg without a role counts as the intermediate fix.
bool IsStartingFix(const ProcedureLeg& leg, bool is_first) {
  return leg.role == "IAF" || leg.role == "IF" || (is_first && leg.role == "---");
}

// An altitude of 0 counts as none. A fix without its own takes that of the first later leg whose
// transition bears the fix's name. If that leg has none either, the search goes no further and the
// fallback applies, such as 500 + 2000 = 2500 ft at an airport 500 ft high.
double StartAltitude(const ProcedureLeg& fix, Legs later, double fallback_ft) {
  if (const double own = LeadingNumber(fix.altitude_text); own != 0) return own;
  const auto next = std::ranges::find(later, fix.ident, &ProcedureLeg::transition);
  const double of_next = next != later.end() ? LeadingNumber(next->altitude_text) : 0;
  return of_next != 0 ? of_next : fallback_ft;
}

// Aims at the first later leg that belongs to no transition or to the fix's own, because legs of
// other transitions may lie in between.
double StartCourse(const ProcedureLeg& fix, Legs later) {
  for (const ProcedureLeg& leg : later) {
    if (leg.transition.empty() || leg.transition == fix.transition) return TrueCourse(fix.pos, leg.pos);
  }
  return 0;
}

void AddStartingFixes(Legs legs, const RepositionPoint& straight_in) {
  for (size_t i = 0; i < legs.size(); ++i) {
    const ProcedureLeg& fix = legs[i];
    if (!IsStartingFix(fix, i == 0)) continue;
    // For the last leg this is an empty span, which leaves the fallback altitude and a course of
    // 0.
    const Legs later = legs.subspan(i + 1);
    approach_reposition.reposition_points.push_back({.name = fix.ident,
                                                     .pos = fix.pos,
                                                     .alt = StartAltitude(fix, later, straight_in.alt),
                                                     .course = StartCourse(fix, later),
                                                     .nav_freq = straight_in.nav_freq});
  }
}

}  // namespace

void BuildRepositionApproachList() {
  std::vector<ListRow>& rows = approach_reposition.reposition_approach_rows;
  rows.clear();
  const RunwayRecord* runway = ChosenRunway();
  if (!runway) return;

  // Present even when the database has no approach to the runway. Unless a procedure has the type
  // "VIS", choosing it offers the straight-in point alone.
  rows.push_back({"VIS", runway->designator});
  for (const Procedure& approach : airports.reposition_airport.approaches) {
    if (approach.runways == runway->designator) rows.push_back({approach.type_text, approach.runways});
  }
}

void BuildRepositionTransitionList() {
  ApproachReposition& choice = approach_reposition;
  choice.reposition_points.clear();
  const RunwayRecord* runway = ChosenRunway();
  if (!runway) return;

  // Kept as a local copy, since a reference to the list's first element would dangle once
  // AddStartingFixes makes the list grow.
  const RepositionPoint straight_in = StraightInPoint(*runway);
  // Added before the row is checked, so it is point 1 whenever the runway exists, even with no
  // approach chosen.
  choice.reposition_points.push_back(straight_in);
  const ListRow* row = Numbered(choice.reposition_approach_rows, choice.reposition_appr_row);
  if (!row) return;
  for (const Procedure& approach : airports.reposition_airport.approaches) {
    if (approach.runways == runway->designator && approach.type_text == row->text) {
      AddStartingFixes(approach.legs, straight_in);
    }
  }
}

}  // namespace k40::deck
