#include "route/editing/airways.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool InsertAirway(int segment, int join_leg, std::string airway) {
  // PENDING
  return {};
}

int FindAirwayJunction(const std::string& first, const std::string& second, const std::string& entry_fix) {
  // PENDING
  return {};
}

void InsertAirwayLegs(int index) {
  // PENDING
}

bool PickPendingCandidate(int segment) {
  // PENDING
  return {};
}

void EditAirwaySegment(int index, const std::string& airway) {
  // PENDING
}

}  // namespace k40::deck
