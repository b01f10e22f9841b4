#pragma once

#include "efb/dispatch/load_sheet.h"
#include "efb/touch.h"

// The ways in which the crew changes the load sheet. Changing the payload by hand dismisses the load agent.
namespace k40::deck {

// Moves efb_entry into the selected box, as a quantity or as a percentage of the full one, and ends the entry.
void ApplyDispatchEntry();
void ApplyDispatchPercentage();
void EndDispatchEntry();

// A touch on the minus (way -1) or plus (way 1) arrow of a box. The step grows while the arrow is held.
void StepDispatchField(DispatchField field, int way, EfbTouch mode);

// Fills these shares of the seats and holds as far as the target allows, and makes up the rest with cargo.
void DistributePayload(double target_lb, double pax_share, double cargo_share);

// The main tanks are filled first, and equally.
void DistributeFuel(double total_lb);

}  // namespace k40::deck
