#pragma once

// The holds of the route. These operations keep each leg's hold_pos and each hold's leg indexes in step.

namespace k40::deck {

// Attaches a standard hold to modified leg `index`, inbound from leg `from_index`. Returns the hold's number, which
// the caller may show on its RTE HOLD page, or 0 when there is no room. The caller finishes the edit.
int AddHoldAtLeg(int index, int from_index);

// Takes the hold at modified leg `index`, if any, out of the modification. ERASE brings an executed one back.
void MarkHoldDeleted(int index);

// Removes a hold from both routes at once, by its number.
void DeleteHold(int number);
void DeleteAllHolds();

// Moves the holds of the modified legs from `first` on by `places`, as their legs have moved.
void RenumberHoldLegs(int first, int places);

// EXEC: the holds of the modified route become those of the active route, in flying order.
void HandOverHolds();

// ERASE: the holds are those of the active route again.
void RestoreActiveHolds();

}  // namespace k40::deck
