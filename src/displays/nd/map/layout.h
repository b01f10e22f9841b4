#pragma once

#include "displays/nd/state.h"
#include "support/canvas.h"

namespace k40::deck {

// An area around the map origin, the same to the left as to the right: the box itself, the ellipse in it, or an arc of
// that ellipse closed by straight lines through `shoulder`, `foot` and their mirror images.
struct MapArea {
  Rect box;
  double start = 0;
  double sweep = 0;  // 0: the box; 360: the ellipse
  Point shoulder{};
  Point foot{};

  Path Outline() const;
  Rect Bounds() const;  // the smallest box around the outline
  bool operator==(const MapArea&) const = default;
};

// Where the map lies in its window, for one size, mode and pair of CTR and VSD settings.
struct MapLayout {
  Point origin;             // of the aircraft symbol, or of the PLAN centre
  double range_radius = 0;  // stands for the range, or for half of it on a centred MAP
  MapArea clip;
  MapArea terrain_clip{};
  double compass_radius = 0;

  bool operator==(const MapLayout&) const = default;
};

const MapLayout& MapLayoutOf(bool full_size, NdMode mode, bool centred, bool vsd);

}  // namespace k40::deck
