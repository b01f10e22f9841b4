/*
 * Draws readouts whose figures roll like wheels. DrawDrums clips to the window and stretches the
 * canvas once for all drums; DrawDrum then finds the resting row and how far it has turned, and
 * places that row with up to two neighbours on either side.
 */
#include "displays/instruments/flight/drum.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "displays/palette.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kRowsEachWay = 2;
constexpr double kHalfFigureHeight = 0.37;  // ems
constexpr double kLargestReading = 99999;

std::string RowText(const Drum& drum, int row) {
  // Rows ahead can be negative, down to -2; adding 100 keeps the remainder positive. With a step
  // of 20, row -1 reads 80.
  if (drum.face == DrumFace::LastTwoDigits) return Format("%02d", (row * drum.step + 100) % 100);
  if (drum.face == DrumFace::LeadingDigit && row <= 0) return "";
  return std::to_string((row + 10) % 10);
}

void DrawDrum(Canvas& canvas, const Drum& drum, const DrumWindow& window, double value, Color color) {
  const double magnitude = std::min(std::abs(value), kLargestReading);
  const int row = Truncate(magnitude / drum.step);
  const double to_next_row = (row + 1) * drum.step - magnitude;
  // With a step of 10 and a roll of 1, a value of 99.5 is on row 9 with 0.5 to go, so the drum is
  // half turned towards the next. to_next_row is above 0, so a roll of 0 skips the division.
  const double turn = to_next_row < drum.roll ? 1 - to_next_row / drum.roll : 0;
  // Below zero a growing magnitude is a falling value, so the rows are stacked the other way up.
  const double pitch = value < 0 ? -drum.row_pitch : drum.row_pitch;
  const double reach = window.box.height / 2 + kHalfFigureHeight * drum.size;

  for (int ahead = -kRowsEachWay; ahead <= kRowsEachWay; ++ahead) {
    const double y = (turn - ahead) * pitch;
    if (std::abs(y) >= reach) continue;
    const std::string text = RowText(drum, row + ahead);
    if (text.empty()) continue;
    // The canvas is already stretched, so x is divided to land where the layout put it.
    canvas.CentredText(text, {drum.x / window.stretch, window.box.Centre().y + y}, Bold(drum.size, color));
  }
}

}  // namespace

void DrawDrums(Canvas& canvas, std::span<const Drum> drums, const DrumWindow& window, double value, Color color) {
  const auto scope = canvas.Save();
  canvas.Clip(window.box);
  canvas.Scale(window.stretch, 1);
  for (const Drum& drum : drums) DrawDrum(canvas, drum, window, value, color);
}

}  // namespace k40::deck
