#include "route/editing/candidates.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

const NavFix& WaypointCandidate(int number) {
  // PENDING
  static const NavFix none{};
  return none;
}

int FindCandidateIndex(const std::string& ident) {
  // PENDING
  return {};
}

std::vector<NavFix> FindWaypoints(const std::string& ident) {
  // PENDING
  return {};
}

WaypointParse ParseWaypointEntry(const std::string& entry) {
  // PENDING
  return {};
}

std::string NextCreatedWaypointName() {
  // PENDING
  return {};
}

}  // namespace k40::deck
