// The pages of the CHKL format, below its menu bar.
#pragma once

#include "displays/units/buttons.h"
#include "displays/units/checklists/state.h"

namespace k40::deck {

// High enough that the cursor's frame round the first row passes below the title and its markers.
inline constexpr int kChecklistTitleY = 32;

// Drawing a checklist also senses its closed-loop items, and finds its current item and whether it is complete.
void DrawNormalChecklist(Canvas& canvas, ChecklistPage page, DuWindow window);
void ClickNormalChecklist(ChecklistPage page, DuPoint point);

void DrawNormalMenu(Canvas& canvas, DuWindow window);
void ClickNormalMenu(DuPoint point);
void DrawChecklistResets(Canvas& canvas, DuWindow window);
void DrawNonNormalMenu(Canvas& canvas);

// The checklists show no cursor on the outboard units.
inline void DrawChecklistCursorBox(Canvas& canvas, DuWindow window, DuZone zone, Rect frame) {
  if (!window.IsOutboard()) DrawCursorFrame(canvas, window, zone, frame);
}

}  // namespace k40::deck
