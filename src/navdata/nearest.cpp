/*
 * Fills the tables of nearest VORs and airports in the global `nearest`, picks the VOR slots for
 * autotuning, and looks airports up by identifier or text. A table is emptied first, then
 * candidates push out its farthest entries, and a final sort puts the nearest in front. For VORs
 * the order of calls matters: CollectNearbyVors supplies the candidates, UpdateNearestVorTable
 * ranks them, and VorForActiveLeg chooses from that table.
 */
#include "navdata/nearest.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/flight_data.h"
#include "navdata/alternates.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Leaves slot 0 out, so that neither filling nor sorting can touch it. Element 0 of the span is
// slot 1.
std::span<NavFix> Slots(NearestTable& table) { return std::span(table).subspan(1); }

// The large distance makes an empty slot the first to be replaced and the last in the sort. An
// empty identifier is what marks it for readers.
void EmptySlots(NearestTable& table) {
  for (NavFix& slot : Slots(table)) {
    slot.ident.clear();
    slot.freq.clear();
    slot.distance = kEmptySlotDistance;
  }
}

// Each candidate takes the place of the farthest entry, if it is nearer.
void KeepNearest(NearestTable& table, const PointRefs& candidates) {
  const std::span<NavFix> slots = Slots(table);
  // Right only because the table has just been emptied: slot 1 then holds the greatest distance.
  // SeedWithAlternates fills slots from the back for the same reason.
  auto farthest = slots.begin();
  for (const PointRef candidate : candidates) {
    const double distance = DistanceNm(flight.plane_pos, candidate->pos);
    // On a tie the entry already held stays.
    if (distance >= farthest->distance) continue;
    *farthest = *candidate;
    // Has to follow the assignment, which overwrites the whole slot and brings no distance with
    // it.
    farthest->distance = distance;
    farthest = std::ranges::max_element(slots, {}, &NavFix::distance);
  }
  std::ranges::stable_sort(slots, {}, &NavFix::distance);
}

// The map's list leaves the alternates out, so they enter the table by themselves.
void SeedWithAlternates(NearestTable& table) {
  for (int number = 1; number <= kAlternateCount; ++number) {
    const AlternateEntry& alternate = alternates.alternate_list[number];
    // Alternates are numbered from 1, and a missing one leaves its slot empty for a candidate.
    if (alternate.empty()) continue;
    NavFix& slot = table[kNearestSlotCount - kAlternateCount + number];
    slot = {.ident = alternate.ident, .pos = alternate.pos, .elevation_text = alternate.elevation_text};
    slot.distance = DistanceNm(flight.plane_pos, alternate.pos);
  }
}

}  // namespace

void UpdateNearestVorTable() {
  EmptySlots(nearest.nearest_vor_table);
  KeepNearest(nearest.nearest_vor_table, nearby.nearby_vors.points);
}

void VorForActiveLeg(VorSearch search) {
  constexpr int kAheadWithin = 90;  // whole degrees
  // Without an active leg the earlier choice stands, even for a search along the heading.
  if (route.stpos == kNoLeg) return;
  const bool along_leg = search == VorSearch::AlongActiveLeg;
  const LatLon from = along_leg ? ActiveLeg(route.stpos - 1).pos : flight.plane_pos;
  const double course = along_leg ? TrueCourse(from, ActiveLeg(route.stpos).pos) : flight.plane_hdg;

  std::vector<int> ahead;
  for (int slot = 1; slot <= kNearestSlotCount; ++slot) {
    const NavFix& vor = nearest.nearest_vor_table[slot];
    if (vor.ident.empty()) continue;
    // A bearing of 10 against a course of 350 differs by -340, which wraps to 20. Truncation lets
    // 90.7 pass as 90.
    if (Truncate(std::abs(Wrap180(TrueCourse(from, vor.pos) - course))) <= kAheadWithin) ahead.push_back(slot);
  }
  // The table is sorted by distance from the aircraft, so the first hits are nearest to it even
  // when bearings are taken from the leg's start. A radio without a hit keeps its slot.
  if (!ahead.empty()) nearest.autotune_vor1_slot = ahead[0];
  if (ahead.size() > 1) nearest.autotune_vor2_slot = ahead[1];
}

void RefreshNearbyNavaidLists() {
  constexpr double kRefreshAfterNm = 5;
  const LatLon here = flight.plane_pos;
  const LatLon last = nearest.nearest_airport_pos;
  if (last != kNeverScanned && DistanceNm(here, last) < kRefreshAfterNm) return;

  // Must come first: it may rebuild both the alternates and the map list that the table is filled
  // from.
  UpdateMapAirports(here);
  EmptySlots(nearest.nearest_airport_table);
  SeedWithAlternates(nearest.nearest_airport_table);
  const auto any = [](PointRef) { return true; };
  KeepNearest(nearest.nearest_airport_table,
              nearby.map_airports.Around(navdata.airport_list, here, kNearestSlotCount, any));
  nearest.nearest_airport_pos = here;
}

// Searches the database itself, so it includes the alternates and does not depend on a refresh. On
// failure the old identifier stays.
bool FindNearestAirport() {
  const PointRef airport = navdata.airport_list.Nearest(flight.plane_pos);
  if (airport) nearest.nearest_airport_ident = airport->ident;
  return airport != nullptr;
}

PointRef FindAirportByIdent(std::string_view ident) { return navdata.airport_list.Find(ident); }

// An unknown identifier leaves the previous position in place, whereas MatchAirportIdent clears
// its matches.
bool SelectReferenceAirport(std::string_view ident) {
  const PointRef airport = FindAirportByIdent(ident);
  if (airport) nearest.ref_airport_pos = airport->pos;
  return airport != nullptr;
}

bool MatchAirportIdent(std::string_view ident) {
  const PointRef airport = FindAirportByIdent(ident);
  nearest.airport_matches = airport ? PointRefs{airport} : PointRefs{};
  return airport != nullptr;
}

void SearchAirports(std::string_view text) {
  constexpr size_t kMostMatches = 5;
  nearest.airport_matches.clear();
  // An empty text matches nothing here, rather than the first five airports.
  if (text.empty()) return;
  for (const PointRef airport : navdata.airport_list) {
    if (Contains(airport->ident, text) || Contains(airport->name, text)) nearest.airport_matches.push_back(airport);
    // Matches come in database order, not by distance, and the scan ends at the fifth.
    if (nearest.airport_matches.size() == kMostMatches) return;
  }
}

}  // namespace k40::deck
