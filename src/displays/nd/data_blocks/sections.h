// The texts around the map. Each section draws from the origin of its size: (141, 235) of a half, (282, 356) of the
// whole unit.
#pragma once

#include <string_view>

#include "displays/nd/map/view.h"
#include "displays/palette.h"

namespace k40::deck {

constexpr Point DataBlockOrigin(bool full_size) { return full_size ? Point{282, 356} : Point{141, 235}; }

// The place of a text, and the black box that hides the map under it.
struct MaskedPlace {
  Rect mask;
  Point at;
};

inline void DrawMaskedText(Canvas& canvas, std::string_view text, const MaskedPlace& place, const TextStyle& style) {
  canvas.FillRectangle(place.mask, Black());
  canvas.Text(text, place.at, style);
}

void DrawSpeeds(Canvas& canvas, const NdMapView& view);
void DrawActiveWaypointBlock(Canvas& canvas, const NdMapView& view);
void DrawTrackBox(Canvas& canvas, const NdMapView& view);
void DrawAlignmentOrWind(Canvas& canvas, const NdMapView& view);
void DrawRangeBox(Canvas& canvas, const NdMapView& view);
void DrawPlanMarks(Canvas& canvas, const NdMapView& view);
void DrawVerticalDeviation(Canvas& canvas, const NdMapView& view);

// These make room for the VSD: their y counts from a base line, to which the caller has moved the canvas.
void DrawOptionsColumn(Canvas& canvas, const NdMapView& view);
void DrawTurnLogCounter(Canvas& canvas);
void DrawNavigationPerformance(Canvas& canvas, const NdMapView& view);
void DrawVorBlocks(Canvas& canvas, const NdMapView& view);

}  // namespace k40::deck
