#include "navdata/nearest.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateNearestVorTable() {
  // PENDING
}

void VorForActiveLeg(VorSearch search) {
  // PENDING
}

void RefreshNearbyNavaidLists() {
  // PENDING
}

bool FindNearestAirport() {
  // PENDING
  return {};
}

const NavFix* FindAirportByIdent(std::string_view ident) {
  // PENDING
  return {};
}

bool SelectReferenceAirport(std::string_view ident) {
  // PENDING
  return {};
}

bool MatchAirportIdent(std::string_view ident) {
  // PENDING
  return {};
}

void SearchAirports(std::string_view text) {
  // PENDING
}

}  // namespace k40::deck
