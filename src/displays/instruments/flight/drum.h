#pragma once

#include <span>

#include "support/canvas.h"

namespace k40::deck {

enum class DrumFace {
  Digit,
  LeadingDigit,  // blank while it is a leading zero
  LastTwoDigits,
};

// One wheel of a rolling readout.
struct Drum {
  int step = 1;     // what one row is worth
  double roll = 0;  // it moves on to the next row during this last part of the step; 0 jumps
  double x = 0;     // of its middle
  double size = 10;
  double row_pitch = 10;
  DrumFace face = DrumFace::Digit;
};

// The opening through which the drums are seen. Their rows come to rest half way up.
struct DrumWindow {
  Rect box;
  double stretch = 1;  // of the figures
};

// Shows the value without its sign. Higher values come in from above, also below zero.
void DrawDrums(Canvas& canvas, std::span<const Drum> drums, const DrumWindow& window, double value, Color color);

}  // namespace k40::deck
