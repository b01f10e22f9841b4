#pragma once

#include <array>
#include <string>
#include <string_view>

#include "navdata/nearby.h"

namespace k40::deck {

inline constexpr int kNearestSlotCount = 9;
inline constexpr double kEmptySlotDistance = 9999;

// Slots 1 to 9, nearest first. Slot 0 stays empty and stands for no choice.
using NearestTable = std::array<NavFix, kNearestSlotCount + 1>;

struct NearestPoints {
  NearestTable nearest_vor_table;
  int autotune_vor1_slot = 0;  // left radio
  int autotune_vor2_slot = 0;  // right radio

  NearestTable nearest_airport_table;
  LatLon nearest_airport_pos = kNeverScanned;  // where the aircraft was when that table was filled

  std::string nearest_airport_ident;  // also the REF AIRPORT of POS INIT
  LatLon ref_airport_pos;             // latitude 0 when there is none to show
  PointRefs airport_matches;          // of the flight bag's airport search
};
inline NearestPoints nearest;

// From `nearby_vors`.
void UpdateNearestVorTable();

// Chooses the two nearest VORs that lie ahead, along the active leg or along the aircraft's heading.
enum class VorSearch { AlongHeading = 0, AlongActiveLeg = 1 };
void VorForActiveLeg(VorSearch search);

// Keeps the airport lists and `nearest_airport_table` up with the aircraft.
void RefreshNearbyNavaidLists();

// Sets `nearest_airport_ident`; false when the database has no airports.
bool FindNearestAirport();

// Null when it is not in the database.
PointRef FindAirportByIdent(std::string_view ident);

// Sets `ref_airport_pos`; false for an unknown airport.
bool SelectReferenceAirport(std::string_view ident);

// Both fill `airport_matches`: with the airport of that identifier (false when there is none), or with the first five
// whose identifier or name holds the text.
bool MatchAirportIdent(std::string_view ident);
void SearchAirports(std::string_view text);

}  // namespace k40::deck
