#include "route/modification.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void BeginRouteEdit() {
  // PENDING
}

void MarkRouteEdited() {
  // PENDING
}

void FinishRouteEdit() {
  // PENDING
}

void OnFlightPlanEdited() {
  // PENDING
}

void CopyActiveLegsToModified() {
  // PENDING
}

void ClearModifiedLegs() {
  // PENDING
}

void ProcessRouteChange() {
  // PENDING
}

void EraseRouteModification() {
  // PENDING
}

void ResetRouteAndPerformance() {
  // PENDING
}

void ClearFixInfoEntries(int number) {
  // PENDING
}

}  // namespace k40::deck
