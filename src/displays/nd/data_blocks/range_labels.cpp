/*
 * Draws the range box of the ND and, for the plan map, the compass letters, north arrow and circle
 * labels. Half and full-size displays have separate constant places. Labels are derived from the
 * range at each call, with as many decimals as the halves and quarters need.
 */
#include <cmath>

#include "displays/nd/data_blocks/sections.h"
#include "support/text.h"

namespace k40::deck {
namespace {

struct RangeValuePlace {
  double from_nm;
  int half_x;
  int full_x;
};

// The first row whose limit the range reaches is used, so they must run from high to low: 640
// takes the row of 100. The last row serves ranges under 1, whose text has a decimal and is wider.
constexpr RangeValuePlace kRangeValuePlaces[] = {
    {1000, -67, -206}, {100, -63, -204}, {10, -61, -202}, {1, -60, -200}, {0, -63, -204},
};

struct PlanLayout {
  Point origin;  // from that of the data blocks
  FixedText letters[4];
  int arrow_tip_y;
  int upper_half_y;
  int upper_quarter_y;
  int lower_quarter_y;
  int lower_half_y;
};

constexpr PlanLayout kHalfPlan{
    {0, 0}, {{"N", {-5, -208}}, {"S", {-5, 130}}, {"W", {-140, -25}}, {"E", {130, -25}}}, -207, -147, -87, 32, 92};
constexpr PlanLayout kFullPlan{
    {0, -144}, {{"N", {-5, -180}}, {"S", {-5, 150}}, {"W", {-250, -5}}, {"E", {250, -5}}}, -187, -125, -65, 55, 115};

// Halving and quartering whole ranges or 0.5 is exact in binary, so these comparisons with ==
// hold. A range of 0.5 gives 0.25 with two decimals here and 0.125 with three below.
int HalfRangeDecimals(double nm) { return nm == 0.25 ? 2 : nm != std::floor(nm) ? 1 : 0; }
int QuarterRangeDecimals(double nm) { return nm == 0.125 ? 3 : nm != std::floor(nm) ? 2 : 0; }

void DrawCircleLabel(Canvas& canvas, double nm, int decimals, int y) {
  // Indexed by the number of decimals, so the functions above must not return more than 3.
  constexpr int kMaskWidths[] = {22, 24, 28, 35};
  const int x = decimals == 3 ? -15 : -10;
  DrawMaskedText(canvas, Format("%.*f", decimals, nm), {{x, y, kMaskWidths[decimals], 10}, {x, y}}, Bold(11));
}

}  // namespace

void DrawRangeBox(Canvas& canvas, const NdMapView& view) {
  const Rect box = view.full_size ? Rect{-207, -330, 22, 18} : Rect{-66, -210, 22, 18};
  canvas.Text("RANGE", {box.x, box.y + 1}, Bold(7));
  for (const RangeValuePlace& place : kRangeValuePlaces) {
    if (view.range_nm < place.from_nm) continue;
    const Point at = view.full_size ? Point{place.full_x, -321} : Point{place.half_x, -202};
    canvas.Text(Format("%.*f", view.range_nm < 1 ? 1 : 0, view.range_nm), at, Bold(9));
    break;
  }
  canvas.Rectangle(box, White());
}

void DrawPlanMarks(Canvas& canvas, const NdMapView& view) {
  const PlanLayout& plan = view.full_size ? kFullPlan : kHalfPlan;
  const auto scope = canvas.Save();
  // The plan's origin is added to that of the data blocks, and the scope takes it off again.
  canvas.Translate(plan.origin);
  DrawTexts(canvas, plan.letters, Bold(13, Green()));
  const int tip = plan.arrow_tip_y;
  canvas.Line({8, tip + 9}, {8, tip}, Green());
  canvas.Lines({{5, tip + 3}, {8, tip}, {11, tip + 3}}, Green());

  const double half = view.range_nm / 2;
  const double quarter = view.range_nm / 4;
  // At a range of 2 on the half-size display, the lower label reads 1.0 while the upper one reads
  // 1.
  const bool lower_in_tenths = !view.full_size && half == 1;
  // The labels run from top to bottom, mirrored about the centre: a range of 10 gives 5, 2.50,
  // 2.50 and 5.
  DrawCircleLabel(canvas, half, HalfRangeDecimals(half), plan.upper_half_y);
  DrawCircleLabel(canvas, quarter, QuarterRangeDecimals(quarter), plan.upper_quarter_y);
  DrawCircleLabel(canvas, quarter, QuarterRangeDecimals(quarter), plan.lower_quarter_y);
  DrawCircleLabel(canvas, half, lower_in_tenths ? 1 : HalfRangeDecimals(half), plan.lower_half_y);
}

}  // namespace k40::deck
