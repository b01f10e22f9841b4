#pragma once

#include <string_view>

#include "navdata/nearest_state.h"

namespace k40::deck {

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
