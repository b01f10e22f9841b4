#include "route/procedures/insertion.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void InsertDepartureProcedure() {
  // PENDING
}

void BuildStarItems() {
  // PENDING
}

void InsertArrivalProcedure() {
  // PENDING
}

void InsertApproachProcedure() {
  // PENDING
}

void RepositionCodedLegs() {
  // PENDING
}

}  // namespace k40::deck
