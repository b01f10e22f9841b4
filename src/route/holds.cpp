#include "route/holds.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

int AddHoldAtLeg(int index, int from_index) {
  // PENDING
  return {};
}

void MarkHoldDeleted(int index) {
  // PENDING
}

void DeleteHold(int number) {
  // PENDING
}

void DeleteHoldAtLeg(int index) {
  // PENDING
}

void DeleteAllHolds() {
  // PENDING
}

void RenumberHoldLegs(int first, int places) {
  // PENDING
}

void HandOverHolds() {
  // PENDING
}

void RestoreActiveHolds() {
  // PENDING
}

}  // namespace k40::deck
