#pragma once

#include "displays/palette.h"

namespace k40::deck {

// Boxes are filled first, unless the fill is transparent, then outlined.
void DrawChamferedBox(Canvas& canvas, Rect box, const Pen& outline, Color fill = kTransparent);
void DrawRoundedRect(Canvas& canvas, Rect box, const Pen& outline, Color fill = kTransparent);

// Flow arrows and markers, 12 units across and 6 deep, placed by their tip.
enum class MarkerFill { Solid, Outline };
void DrawDownTriangle(Canvas& canvas, Point tip, Color color, MarkerFill fill = MarkerFill::Solid);
void FillMarkerQuad(Canvas& canvas, Point tip, Color color);  // points right
void FillMarkerQuadLeft(Canvas& canvas, Point tip, Color color);
// Never dims: give it a `nominal::` colour.
void DrawUpTriangle(Canvas& canvas, Point tip, Color color, MarkerFill fill = MarkerFill::Solid);

// Green check marks, placed by the start of their short stroke.
void DrawChecklistTick(Canvas& canvas, Point start);
void DrawMenuTick(Canvas& canvas, Point start);

// `straight` spans the two straight edges; the round ends stand out on both sides. A capsule never dims: give it a
// `nominal::` colour, or kTransparent for no outline.
enum class CapsuleFill { None, Black, Cyan, Green };
void DrawCapsuleFrame(Canvas& canvas, Rect straight, Color outline, CapsuleFill fill = CapsuleFill::None);

}  // namespace k40::deck
