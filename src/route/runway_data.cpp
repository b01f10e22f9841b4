/*
 * Reads one airport from the database and spreads its data according to the use. Origin and
 * Destination keep its runways and write its elevation into an end leg of the active route, while
 * a changed destination takes the elevation without the runways. The two remaining uses place the
 * airport itself in the modified route.
 */
#include "route/runway_data.h"

#include "fmc/guidance_state.h"
#include "navdata/airports.h"
#include "route/editing/legs.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

double ElevationFt(const Airport& airport) { return LeadingNumber(airport.elevation_text); }

void KeepRunways(Airport& airport) {
  MarkRightPatterns(airport);
  for (RunwayRecord& runway : airport.runways) {
    // A course of 0 counts as missing. This and the pattern marking must come before the list is
    // copied below, or the copy would lack them.
    if (runway.loc_course == 0) runway.loc_course = runway.course;
  }
  runway_data.apt_rwy_list = airport.runways;
  runway_data.rwy_data_icao = airport.icao;
  runway_data.origin_rwy_ready = true;
  airports.origin_elevation_text = airport.elevation_text;
}

// Returns the last active leg if that is this airport.
RouteLeg* KeepDestination(const Airport& airport) {
  // Stored even when the last leg turns out to be something else. The returned pointer leads into
  // the active legs and holds only until that list changes size.
  runway_data.dest_icao = airport.icao;
  runway_data.dest_elev_text = airport.elevation_text;
  RouteLeg& last = route.active_route_legs.back();
  if (!last.IsAirport() || last.id != airport.icao) return nullptr;
  last.alt_restr = ElevationFt(airport);
  last.ias_restr = kUnset;
  return &last;
}

// Works on a copy: fields not set here keep what the given leg had, so leg 0 retains them and an
// appended leg starts blank.
RouteLeg PlacedAt(const Airport& airport, RouteLeg leg) {
  leg.id = airport.icao;
  leg.pos = airport.pos;
  leg.type = "APT";
  leg.freq.clear();
  return leg;
}

}  // namespace

void LoadDestinationRunwayData(RunwayDataUse use, const std::string& icao) {
  std::optional<Airport> airport = ReadAirport(icao);
  if (!airport) return;

  // Comes after the check, so a failed read keeps the old list.
  runway_data.apt_rwy_list.clear();
  switch (use) {
    case RunwayDataUse::Origin:
      KeepRunways(*airport);
      // Skipped unless a route is being flown and has at least two legs.
      if (route.stpos != kNoLeg && FpCnt() >= 1) route.active_route_legs.front().alt_restr = ElevationFt(*airport);
      break;
    case RunwayDataUse::Destination:
      KeepRunways(*airport);
      if (RouteLeg* last = KeepDestination(*airport)) last->restr_code = Restriction::None;
      break;
    case RunwayDataUse::ChangedDestination:
      KeepDestination(*airport);
      vnav.cross_at_elev = ElevationFt(*airport);
      break;
    case RunwayDataUse::FirstModifiedLeg: ReplaceLeg(0, PlacedAt(*airport, ModifiedLeg(0))); break;
    // ModifiedLegCount is the last index, so with legs 0 to 2 it is 2 and the new leg goes in at
    // 3.
    case RunwayDataUse::LastModifiedLeg: InsertLeg(ModifiedLegCount() + 1, PlacedAt(*airport, {})); break;
  }
}

}  // namespace k40::deck
