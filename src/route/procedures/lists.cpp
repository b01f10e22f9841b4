#include "route/procedures/lists.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void BuildDepartureRunwayList(const std::string& sid) {
  // PENDING
}

void BuildSidList(const std::string& runway, const std::string& transition) {
  // PENDING
}

void BuildSidTransitionList(const std::string& sid, const std::string& runway) {
  // PENDING
}

void BuildArrivalRunwayList(const std::string& star) {
  // PENDING
}

void BuildStarList(const std::string& runway, const std::string& transition) {
  // PENDING
}

void BuildStarTransitionList(const std::string& star, const std::string& runway) {
  // PENDING
}

void BuildArrivalApproachList() {
  // PENDING
}

void BuildApproachPairs(const std::string& runway) {
  // PENDING
}

void BuildApproachTransitionList() {
  // PENDING
}

}  // namespace k40::deck
