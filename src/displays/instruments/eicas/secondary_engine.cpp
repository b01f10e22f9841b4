/*
 * Draws fuel flow, oil pressure, oil temperature, oil quantity and vibration for both engines, in
 * two columns mirrored about shared labels. The engine type picks a table of row positions, and
 * the row functions hang their scale, limits, pointer and readout from the y they are given. An N3
 * row is added for Morland engines only. ComputeEngineVibration works purely from its arguments
 * and stands outside the unnamed namespace, so other code can call it too.
 */
#include <algorithm>
#include <cmath>

#include "cdu/toolkit/formats.h"
#include "common/sim_readers.h"
#include "controls/state/engines.h"
#include "core/state.h"
#include "displays/instruments/eicas/elements.h"
#include "interface/own_aircraft.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The y of each row: the top of its box, or of its scale where it has one.
struct Rows {
  // A new row needs a value in both tables below, in the order of these members, as the tables are
  // filled by position.
  int fuel_flow;
  int oil_pressure;
  int oil_temperature;
  int oil_quantity;
  int vibration;
};
constexpr Rows kArvonRows{205, 230, 284, 333, 355};
constexpr Rows kMorlandRows{283, 300, 341, 378, 393};

// The left engine's scale stands at 53 and the right one's at 96. Multiplying an offset by kInward
// turns it towards the labels between them, so one set of offsets serves both sides.
constexpr PerSide<int> kScaleX{53, 96};
constexpr PerSide<int> kInward{1, -1};
constexpr int kOilScaleLength = 34;
constexpr int kVibrationScaleLength = 30;

constexpr double kOilFullScalePsi = 268;
constexpr double kOilFullScaleCelsius = 196;
constexpr double kVibrationFullScale = 5;
constexpr double kOilQuarts = 21;

void DrawBoxed(Canvas& canvas, Side engine, Rect box, const std::string& text, Point at, const TextStyle& style) {
  canvas.Rectangle(box, EicasPen());
  // The box stays when the engine is at rest; only the figure goes.
  if (ReadEngineCorrectedN2(engine) > kEngineAtRestN2) canvas.Text(text, at, style);
}

void DrawScale(Canvas& canvas, Side engine, int top, int length) {
  canvas.Line({kScaleX[engine], top}, {kScaleX[engine], top + length}, EicasPen());
}

void DrawLimits(Canvas& canvas, Side engine, int amber_y, int red_y) {
  const int x = kScaleX[engine];
  const int inward = kInward[engine];
  canvas.Line({x, amber_y}, {x + 4 * inward, amber_y}, EicasPen(Amber()));
  canvas.Line({x - 2 * inward, red_y}, {x + 6 * inward, red_y}, EicasPen(Red()));
}

void DrawPointer(Canvas& canvas, Side engine, double height) {
  const int x = kScaleX[engine];
  // The tip is cut to a whole unit before the base is built around it, so the triangle keeps its
  // shape as it moves.
  const int y = Truncate(height);
  const int base = x + 5 * kInward[engine];
  canvas.FillPolygon({{x, y}, {base, y - 3}, {base, y + 3}}, White());
}

void DrawOilReadout(Canvas& canvas, Side engine, int y, double value) {
  const bool left = engine == Side::Left;
  DrawBoxed(canvas, engine, {left ? 25 : 100, y, 24, 13}, Format("%3d", Round(value)),
            left ? Point{27, y + 1} : Point{101, y + 2}, EicasFont(11));
}

void DrawN3(Canvas& canvas, Side engine) {
  constexpr double kShareOfN2 = 0.98;
  constexpr double kLimit = 101.6;
  constexpr double kShownOverLimit = 101.5;
  const bool left = engine == Side::Left;
  // N3 is derived from N2 and has no reading of its own. An N2 of 90 shows 88.2; an N2 of 104
  // gives 101.9, which is over the limit and shows as 101.5.
  const double n3 = ReadEngineCorrectedN2(engine) * kShareOfN2;
  canvas.Rectangle({left ? 20 : 98, 260, 35, 15}, EicasPen());
  canvas.Text(Format("%5.1f", n3 > kLimit ? kShownOverLimit : n3), {left ? 25 : 102, 263}, EicasFont(11));
}

void DrawFuelFlow(Canvas& canvas, Side engine, int y) {
  constexpr int kRedBoxLbPerHour = 896'000;
  constexpr int kRedTextLbPerHour = 897'000;
  const int x = engine == Side::Left ? 20 : 98;
  // A negative flow counts as zero, for the colours as well as for the figure.
  const int flow = std::max(0, engine_controls[engine].fuel_flow);
  canvas.Rectangle({x, y, 30, 15}, EicasPen(flow < kRedBoxLbPerHour ? White() : Red()));
  if (ReadEngineCorrectedN2(engine) <= kEngineAtRestN2) return;
  canvas.Text(Format("%5.1f", CduWeight(flow)), {x, y + 3}, EicasFont(11, flow < kRedTextLbPerHour ? White() : Red()));
}

void DrawOilPressure(Canvas& canvas, Side engine, int top) {
  const double psi = ReadOilPressure(engine);
  const int bottom = top + kOilScaleLength;
  DrawScale(canvas, engine, top, kOilScaleLength);
  DrawLimits(canvas, engine, bottom - 4, bottom);
  // Pressure rises from the bottom, where the low limits are: 134 psi, half of full scale, puts
  // the pointer 17 units above the end of the scale.
  DrawPointer(canvas, engine, bottom - psi / kOilFullScalePsi * kOilScaleLength);
  DrawOilReadout(canvas, engine, top + 8, psi);
}

void DrawOilTemperature(Canvas& canvas, Side engine, int top) {
  const double celsius = ReadOilTemperature(engine);
  // Zero lies two units below the scale's lower end, so 98 degrees, half of full scale, points 17
  // units above that and not at the middle. The limits are at the top, since here the high values
  // are the critical ones.
  const int zero = top + kOilScaleLength + 2;
  DrawScale(canvas, engine, top, kOilScaleLength);
  DrawLimits(canvas, engine, top + 4, top);
  DrawPointer(canvas, engine, zero - celsius / kOilFullScaleCelsius * kOilScaleLength);
  DrawOilReadout(canvas, engine, top + 13, celsius);
}

void DrawOilQuantity(Canvas& canvas, Side engine, int y) {
  const bool left = engine == Side::Left;
  canvas.Text(Format("%3.0f", kOilQuarts), {left ? 27 : 95, y + 2}, EicasFont(11));
  canvas.Rectangle({left ? 33 : 100, y, 15, 13}, EicasPen());
}

void DrawVibration(Canvas& canvas, Side engine, int top) {
  const bool left = engine == Side::Left;
  const double vibration = ComputeEngineVibration(engine, IsEngineBurning(engine), ReadEngineN2(engine));
  DrawScale(canvas, engine, top, kVibrationScaleLength);
  DrawBoxed(canvas, engine, {left ? 28 : 100, top + 8, 20, 13}, Format("%.1f", vibration), {left ? 30 : 102, top + 10},
            EicasFont(10));
  // Zero points to the foot of the scale and 5 to its top; 2.5 lies 15 units down.
  DrawPointer(canvas, engine, top + kVibrationScaleLength * (1 - vibration / kVibrationFullScale));
}

void DrawLabels(Canvas& canvas, const Rows& rows) {
  // These have fixed places because only the Morland layout has an N3 row; the other labels move
  // with the table of rows.
  constexpr FixedText kN3[] = {{"N", {68, 265}}, {"3", {73, 268}}};
  const FixedText labels[] = {
      {"FF", {68, rows.fuel_flow + 3}},          {"OIL", {67, rows.oil_pressure + 7}},
      {"PRESS", {62, rows.oil_pressure + 16}},   {"OIL", {67, rows.oil_temperature + 11}},
      {"TEMP", {65, rows.oil_temperature + 21}}, {"OIL QTY", {56, rows.oil_quantity + 2}},
      {"VIB", {66, rows.vibration + 10}},
  };
  if (HasMorlandEngines()) DrawTexts(canvas, kN3, EicasFont(9, LabelCyan()));
  DrawTexts(canvas, labels, EicasFont(9, LabelCyan()));
}

}  // namespace

// A starting engine shakes most as it passes through its resonance, near 30 % N2.
double ComputeEngineVibration(Side engine, bool burning, double n2) {
  // The running level, the weight of the wave after the peak, and the ceiling of the shaking, for
  // each engine.
  struct Character {
    double steady;
    double decay;
    double most;
  };
  constexpr PerSide<Character> kEngines{{0.7, 0.825, 4.1}, {0.8, 0.82, 4.0}};
  constexpr double kOnsetN2 = 10;
  constexpr double kPeakN2 = 29.5;
  constexpr double kSteadyN2 = 50;
  const auto& [steady, decay, most] = kEngines[engine];
  // Without combustion the vibration grows by 0.03 for each percent of N2 above 20, up to the
  // steady level: 30 % gives 0.3.
  if (!burning) return std::clamp((n2 - 20) * 0.03, 0.0, steady);
  if (n2 < kOnsetN2) return 0;
  if (n2 >= kSteadyN2) return steady;
  // The angle is in radians. It is 0 at 10 % N2, where the result starts from 0, and nearly pi at
  // the peak, where the wave is close to -1 and both formulas give about 4.0. By 50 % a full turn
  // is almost done, and the left engine arrives at about 0.7, its steady level, without a jump.
  // Changing one constant breaks these joins.
  const double wave = std::cos((n2 - kOnsetN2) * 0.158);
  return std::min(most, 2.02 * (n2 < kPeakN2 ? 1 - wave : 1.17 - decay * wave));
}

void DrawSecondaryEngineIndications(Canvas& canvas) {
  const Rows& rows = HasMorlandEngines() ? kMorlandRows : kArvonRows;
  for (const Side engine : kSides) {
    if (HasMorlandEngines()) DrawN3(canvas, engine);
    DrawFuelFlow(canvas, engine, rows.fuel_flow);
    DrawOilPressure(canvas, engine, rows.oil_pressure);
    DrawOilTemperature(canvas, engine, rows.oil_temperature);
    DrawOilQuantity(canvas, engine, rows.oil_quantity);
    DrawVibration(canvas, engine, rows.vibration);
  }
  DrawLabels(canvas, rows);
}

}  // namespace k40::deck
