#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

void DrawChecklistFormat(Canvas& canvas, DuWindow window);

// A click in the window's own coordinates.
void OnChecklistClick(DuPoint point);

// Selects the first normal checklist that is neither complete nor overtaken by the flight.
void UpdateNextNormalChecklist();

}  // namespace k40::deck
