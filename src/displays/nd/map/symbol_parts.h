// What the fixed symbols of the map have in common.
#pragma once

#include "displays/nd/map/view.h"
#include "displays/palette.h"

namespace k40::deck {

inline Pen ArcPen() { return {White(), config.NDArcLinesize}; }
inline TextStyle MapLabel(double size) { return config.NDArcLinesize > 1 ? Bold(size) : Regular(size); }

// A second pass firms up the soft edges of a thin line.
inline constexpr int kBoldPasses = 2;
inline void StrokeTwice(Canvas& canvas, const Path& path, const Pen& pen) {
  for (int pass = 0; pass < kBoldPasses; ++pass) canvas.Stroke(path, pen);
}

// What a full-size map shows of its compass above the VSD.
inline constexpr MapArea kVsdWedge{{-180, -180, 360, 360}, 207, 126, {161, -82}};

void DrawTrafficRangeRing(Canvas& canvas, const NdMapView& view);
void DrawRadarRangeRings(Canvas& canvas, const NdMapView& view);
void DrawRangeNumbers(Canvas& canvas, const NdMapView& view);

}  // namespace k40::deck
