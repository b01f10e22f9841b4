#pragma once

#include "displays/units/buttons.h"

// The four pages of the INFO format, and what they share.

namespace k40::deck {

void DrawInfoAirportPage(Canvas& canvas, DuWindow window);
void DrawInfoOptionsPage(Canvas& canvas, DuWindow window);
void DrawApproachRepositionPage(Canvas& canvas, DuWindow window);
void DrawJumpAheadPage(Canvas& canvas, DuWindow window);

void OnInfoOptionsClick(DuPoint point, DuWindow window);
void OnApproachRepositionClick(DuPoint point, DuWindow window);
void OnJumpAheadClick(DuPoint point, DuWindow window);

struct InfoButton {
  const char* label;
  Rect key;
  DuZone click;
  DuZone hover;
};
void DrawInfoButton(Canvas& canvas, DuWindow window, const InfoButton& button, MfdButtonLook look = {});

inline constexpr InfoButton kRepositionButton{
    "REPOSITION", {219, 405, 57, 12}, {220, 278, 403, 418}, {220, 278, 403, 418}};

inline TextStyle InfoText(Color color = White()) { return Bold(10, color); }

void DrawInfoSeparator(Canvas& canvas, double y, Color color = White());

// A small triangle, 8 units each way, that points up or down from the middle of its base.
void DrawInfoArrow(Canvas& canvas, Point base, Point tip, bool active = true);

// The strip at the bottom with the scratchpad of the window's pilot, in a box of that width.
void DrawInfoScratchpad(Canvas& canvas, DuWindow window, int width);

}  // namespace k40::deck
