/*
 * Fills the four alternates and the ALTN LIST page with airports near the plane. Both go through
 * FillByDistance, which gathers candidates, drops those that fail the caller's test or already
 * stand in the table, and inserts the rest by distance. An alternate needs a long enough runway
 * and must not be the route's origin or destination; a page row must only not be an alternate.
 * Entries that the crew made hold their places while the others shift around them.
 */
#include "navdata/alternates.h"

#include <algorithm>
#include <span>

#include "common/flight_data.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "navdata/nearby.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kShortestAlternateRunwayFt = 4800;
// More than the 10,800 NM that two places on earth can be apart, so an airport always goes before
// an empty entry.
constexpr double kEmptyEntryDistance = 99999;

using Entries = std::span<AlternateEntry>;

Entries AlternateEntries() { return Entries(alternates.alternate_list).subspan(1); }
Entries PageRows() { return Entries(alternates.altn_list_rows).subspan(1); }

double DistanceTo(const AlternateEntry& entry) {
  return entry.empty() ? kEmptyEntryDistance : DistanceNm(flight.plane_pos, entry.pos);
}

// The latitude tells apart airports that share an identifier.
bool IsListed(Entries entries, PointRef airport) {
  return std::ranges::any_of(entries, [&](const AlternateEntry& entry) {
    return entry.ident == airport->ident && entry.pos.lat == airport->pos.lat;
  });
}

bool IsNoAlternate(PointRef airport) { return !IsListed(AlternateEntries(), airport); }

bool IsRouteAirport(std::string_view ident) { return ident == route.route_origin || ident == route.route_destination; }

// An airport listed before the route was entered may since have become its origin or destination.
void StartAfreshIfRouteAirportListed() {
  const auto is_stale = [](const AlternateEntry& entry) { return !entry.crew_entered && IsRouteAirport(entry.ident); };
  if (std::ranges::none_of(AlternateEntries(), is_stale)) return;
  // One stale entry clears all that the crew did not enter, and FillByDistance then chooses them
  // again.
  for (AlternateEntry& entry : AlternateEntries()) {
    if (!entry.crew_entered) entry = {};
  }
}

bool IsNewAlternate(PointRef airport) {
  return airport->longest_runway_ft >= kShortestAlternateRunwayFt && !IsRouteAirport(airport->ident) &&
         IsNoAlternate(airport);
}

// The airport goes before the first farther entry. Those behind it move down, passing over the crew's own.
void InsertByDistance(Entries entries, PointRef point) {
  const NavFixView airport = *point;
  const double distance = DistanceNm(flight.plane_pos, airport.pos);
  AlternateEntry moving{std::string(airport.ident), airport.pos, false, std::string(airport.elevation_text)};
  bool placed = false;
  for (AlternateEntry& entry : entries) {
    if (entry.crew_entered) continue;
    // With entries at 10, 30, 50 and 70 NM, an airport at 40 gives 10, 30, 40 and 50: each swap
    // carries the displaced entry one place down, and 70 drops out at the end. At equal distance
    // the listed airport stays ahead.
    placed = placed || DistanceTo(entry) > distance;
    if (placed) std::swap(entry, moving);
  }
}

// The nearby airports that can win a place. Only a full list has a farthest entry to bound them by.
PointRefs Contenders(Entries entries, bool (*qualifies)(PointRef)) {
  CollectNearbyAirports(flight.plane_pos);
  const NearbyList& list = nearby.nearby_airports;
  if (std::ranges::all_of(entries, &AlternateEntry::empty)) {
    return list.Around(navdata.airport_list, flight.plane_pos, static_cast<int>(entries.size()), qualifies);
  }
  // An empty entry counts as 99999 NM, so a partly filled list admits every nearby airport. If the
  // crew entered them all, the bound stays 0.
  double farthest = 0;
  for (const AlternateEntry& entry : entries) {
    if (!entry.crew_entered) farthest = std::max(farthest, DistanceTo(entry));
  }
  return list.Within(navdata.airport_list, flight.plane_pos, farthest);
}

void FillByDistance(Entries entries, bool (*qualifies)(PointRef)) {
  for (const PointRef airport : Contenders(entries, qualifies)) {
    // Within does not take the test, so it is applied here to both kinds of candidates.
    if (qualifies(airport) && !IsListed(entries, airport)) InsertByDistance(entries, airport);
  }
}

}  // namespace

void BuildAlternateList() {
  StartAfreshIfRouteAirportListed();
  FillByDistance(AlternateEntries(), IsNewAlternate);
}

bool EnterAlternate(int number, std::string_view ident) {
  const PointRef airport = navdata.airport_list.Find(ident);
  if (airport && number >= 1 && number <= kAlternateCount) {
    // The flag set to true keeps the automatic fill from moving or dropping this entry.
    alternates.alternate_list[number] = {std::string(airport->ident), airport->pos, true,
                                         std::string(airport->elevation_text)};
  }
  return airport != nullptr;
}

void RefreshAlternateList() { FillByDistance(PageRows(), IsNoAlternate); }

void ClearAlternatePageList() { alternates.altn_list_rows = {}; }

}  // namespace k40::deck
