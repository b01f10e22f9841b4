/*
 * Loads the FMC's departure or arrival airport together with its procedures, and prepares what the
 * route and the selection lists take from them. LoadAirport comes first, and its failure ends the
 * call before the candidates or lists are touched. The name, type and approach lists are derived
 * from the loaded procedures, so each must be built after its load.
 */
#include "route/procedures/fmc_airports.h"

#include <algorithm>
#include <vector>

#include "navdata/airports.h"
#include "navdata/surface/airport_surface.h"
#include "route/editing/candidates_state.h"
#include "route/procedures/lists.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

std::vector<std::string> StarNames(const std::vector<Procedure>& stars) {
  std::vector<std::string> names;
  for (const Procedure& star : stars) {
    names.push_back(star.name);
    // Each transition is named once however many legs fly it: a star "X" with legs on A, A and B
    // gives "X", "X.A" and "X.B".
    for (const ProcedureLeg& leg : star.legs) {
      const std::string name = star.name + "." + leg.transition;
      if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

std::vector<std::string> ApproachTypes(const std::vector<Procedure>& approaches) {
  std::vector<std::string> types;
  for (const Procedure& approach : approaches) {
    // Types that differ only in case count as one, and the first spelling is kept.
    const auto is_same = [&](const std::string& type) { return EqualsIgnoringCase(type, approach.type_text); };
    if (std::ranges::none_of(types, is_same)) types.push_back(approach.type_text);
  }
  return types;
}

// The route takes the airport that it has just asked for from the first waypoint candidate.
void HandToRoute(const Airport& airport) {
  airports.origin_elevation_text = airport.elevation_text;
  std::vector<NavFix>& candidates = waypoint_entry.waypoint_candidates;
  // Only the first candidate is overwritten, and one is created if there is none. Further
  // candidates stay in the list.
  NavFix& candidate = candidates.empty() ? candidates.emplace_back() : candidates.front();
  candidate.ident = airport.icao;
  candidate.pos = airport.pos;
  candidate.kind = "APT";
  candidate.freq.clear();
}

}  // namespace

bool LoadDepartureAirportFmc(const std::string& icao) {
  DepartureAirport& airport = airports.fmc_departure_airport;
  if (!LoadAirport(airport, icao)) return false;
  HandToRoute(airport);
  LoadSids(airport, ProcedureUse::Fmc);
  LoadAirportXml(SurfaceRole::Origin, airport.icao);
  return true;
}

bool LoadArrivalAirportFmc(const std::string& icao) {
  ArrivalAirport& airport = airports.fmc_arrival_airport;
  if (!LoadAirport(airport, icao)) return false;
  HandToRoute(airport);
  LoadStars(airport, ProcedureUse::Fmc);
  airport.star_names = StarNames(airport.stars);
  LoadApproaches(airport, ProcedureUse::Fmc);
  airport.approach_types = ApproachTypes(airport.approaches);
  airport.approach_transition_rows.clear();
  // Passing kNotSelected lists the approaches of every runway, up to the limit in
  // BuildApproachPairs. It reads the approaches loaded above.
  BuildApproachPairs(kNotSelected);
  return true;
}

}  // namespace k40::deck
