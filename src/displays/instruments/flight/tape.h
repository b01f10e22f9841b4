#pragma once

#include <cmath>

#include "displays/instruments/flight/instrument.h"
#include "support/numbers.h"

namespace k40::deck {

inline constexpr double kTapeHalfHeight = 100;

// Calls `draw` with each multiple of `step` that lies within `reach` of `centre`.
void ForEachGraduation(double centre, double reach, int step, auto draw) {
  constexpr double kFarthest = 1e6;
  const double middle = LimitMagnitude(centre, kFarthest);
  for (int value = Truncate(std::ceil((middle - reach) / step)) * step; value <= middle + reach; value += step) {
    draw(value);
  }
}

// An arrow from the middle of a tape to where its value will soon be.
inline void DrawTrendVector(const Instrument& instrument, Point tip, bool with_head) {
  tip.y = LimitMagnitude(tip.y, kTapeHalfHeight);
  const double back = tip.y > 0 ? -5 : 5;
  if (with_head) instrument.canvas.FillPolygon({tip, tip + Point{4, back}, tip + Point{-4, back}}, instrument.green);
  instrument.canvas.Line({tip.x, 0}, tip, instrument.green);
}

}  // namespace k40::deck
