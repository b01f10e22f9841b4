// Presses that are handed on to the flight bags, the datalink and the display units.
#pragma once

#include "cdu/keys.h"
#include "controls/actions/click.h"
#include "support/side.h"

namespace k40::deck {

void OnEfbLeftBrightnessKnob(Click click);

void OnCommCancelKey();

// Clicks item 1 to 7 of the checklist on the captain's inboard unit; any other number clicks at the cursor.
void ClickChecklistItem(int item);
// Presses a key of the CDU on that pilot's inboard unit.
void ClickCduKeyFromCockpit(Side side, CduKeyCode key);

}  // namespace k40::deck
