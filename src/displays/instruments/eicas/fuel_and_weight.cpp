/*
 * Draws a grey panel with gross weight, total fuel and the air and fuel temperatures, made taller
 * to hold three tank quantities when AreTanksWanted asks for them. The order of drawing matters:
 * the panel covers what lies beneath, and the black patches must be down before the figures are
 * written on them. Weights go through CduWeight only for printing, while the tanks are compared in
 * unconverted weights.
 */
#include <algorithm>

#include "cdu/toolkit/formats.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/engines.h"
#include "displays/instruments/eicas/elements.h"
#include "displays/units/shapes.h"
#include "fmc/fuel.h"
#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr FixedText kLabels[] = {
    {"GROSS WT", {53, 175}}, {"TOTAL FUEL", {130, 175}}, {"SAT", {53, 205}}, {"FUEL", {130, 202}}, {"TEMP", {130, 210}},
};
constexpr Rect kValuePatches[] = {{58, 183, 31, 15}, {138, 183, 30, 16}, {70, 203, 25, 12}, {152, 203, 23, 12}};

// Needs the crossfeed on, one side's stronger pump at exactly full pressure and the other side at
// zero. Pressures of 20 and 0 count, 20 and 5 do not.
bool IsOneTankFeedingBothEngines() {
  constexpr int kFullPressure = 20;
  const auto pressure = [](Side side) {
    return std::max(fuel_system.fwd_pump[side].press, fuel_system.aft_pump[side].press);
  };
  const auto feeds_alone = [&](Side side) { return pressure(side) == kFullPressure && pressure(Other(side)) == 0; };
  return fuel_system.fuelpump_crosfeed_button && std::ranges::any_of(kSides, feeds_alone);
}

bool AreTanksWanted() {
  constexpr double kShutDownN2 = 10;
  // Both engines have to be run down; with one running, the tanks show only for one of the other
  // reasons.
  const bool parked = flight.on_ground && ReadEngineCorrectedN2(Side::Left) <= kShutDownN2 &&
                      ReadEngineCorrectedN2(Side::Right) < kShutDownN2;
  return parked || IsOneTankFeedingBothEngines() ||
         IsAnyEicasPosted({"FUEL IN CENTER", "FUEL QTY LOW", "FUEL LOW CENTER", "FUEL IMBALANCE"});
}

// An arrow points to the lighter main tank.
void DrawTankQuantities(Canvas& canvas) {
  // Differences up to this much show no arrow: 10000 against 10150 is balanced, 10000 against
  // 10300 is not.
  constexpr double kBalancedLb = 200;
  const double left = LeftFuelWeight();
  const double right = RightFuelWeight();
  DrawRoundedRect(canvas, {63, 157, 100, 15}, BrightCyan(), Black());
  // Clears a gap in the top edge of the outline for the title.
  canvas.FillRectangle({93, 152, 40, 11}, Black());
  canvas.Text("FUEL QTY", {93, 152}, EicasFont(8, LabelCyan()));
  canvas.Text(Format("%.1f", CduWeight(left)), {68, 160}, EicasFont(10));
  canvas.Text(Format("%.1f", CduWeight(CenterFuelWeight())), {101, 160}, EicasFont(10));
  canvas.Text(Format("%.1f", CduWeight(right)), {136, 160}, EicasFont(10));
  if (right > left + kBalancedLb) canvas.FillPolygon({{95, 168}, {101, 165}, {101, 171}}, Amber());
  if (left > right + kBalancedLb) canvas.FillPolygon({{135, 168}, {129, 165}, {129, 171}}, Amber());
}

// Only the plus sign has to be added, as %d writes the minus itself: 12.4 gives +12C and -5 gives
// -5C.
std::string TemperatureText(double celsius) { return Format("%s%dC", celsius > 0 ? "+" : "", Round(celsius)); }

// Derived from the air temperature, not read from a tank: 15 outside gives 7, and -56 would give
// -64 but is held at -33.
double FuelTemperature(double outside_celsius) { return std::clamp(outside_celsius - 8, -33.0, 60.0); }

}  // namespace

void DrawFuelAndWeightBlock(Canvas& canvas) {
  const bool with_tanks = AreTanksWanted();
  // Both panels end at y 218, so the taller one grows upwards and the figures below stay where
  // they are.
  const Rect panel = with_tanks ? Rect{50, 150, 128, 68} : Rect{50, 173, 128, 45};
  canvas.FillRectangle(panel, Grey());
  canvas.Rectangle(panel, EicasPen(LightGrey()));
  if (with_tanks) DrawTankQuantities(canvas);

  canvas.FillRectangles(kValuePatches, Black());
  DrawTexts(canvas, kLabels, EicasFont(8, LabelCyan()));
  canvas.Text(Format("%5.1f", CduWeight(PresentGrossWeight())), {59, 186}, EicasFont(11));
  canvas.Text(UsesKilograms() ? "KGS X" : "LBS X", {100, 180}, EicasFont(8));
  canvas.Text("1000", {103, 190}, EicasFont(8));
  canvas.Text(Format("%5.1f", CduWeight(FmcFuelWeight())), {137, 186}, EicasFont(12));
  const double outside = flight.static_air_temp;
  canvas.Text(TemperatureText(outside), {69, 205}, EicasFont(10));
  canvas.Text(TemperatureText(FuelTemperature(outside)), {151, 205}, EicasFont(10));
}

}  // namespace k40::deck
