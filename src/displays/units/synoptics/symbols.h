// What the synoptic diagrams have in common.
#pragma once

#include "displays/palette.h"

namespace k40::deck {

// A line that carries power, fuel, pressure or air is green and broad; an idle one is white.
inline Pen FlowPen() { return {Green(), 4}; }
inline Pen IdlePen() { return {White(), 2}; }
inline Pen LinePen(bool flowing) { return flowing ? FlowPen() : IdlePen(); }

// For pumps, valves and sources.
inline Color StateColor(bool active) { return active ? Green() : White(); }
inline Pen StatePen(bool active) { return {StateColor(active), 2}; }

// An amber box with both diagonals: a unit that has failed, or has no data.
void DrawCrossedBox(Canvas& canvas, Rect box, double pen_width = 2);

void DrawAirframePart(Canvas& canvas, Points outline);
// `right_half` runs from front to back, with x measured from the centre line.
void DrawSymmetricAirframePart(Canvas& canvas, double centre_x, Points right_half);
void DrawEngineFromAbove(Canvas& canvas, Point intake_centre);

}  // namespace k40::deck
