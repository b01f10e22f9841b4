/*
 * Draws the cabin pressure figures and two outflow valve gauges, but only while a system page
 * shows Air or one of five related messages is posted. Posted messages also choose the amber
 * colouring, so the block follows the alert lists as well as the air system's values.
 */
#include "controls/state/cabin.h"
#include "displays/instruments/eicas/elements.h"
#include "displays/units/state.h"
#include "route/runway_data.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr FixedText kLabels[] = {
    {"CAB ALT", {49, 102}}, {"RATE", {49, 112}}, {"P", {55, 122}},   {"LDG ALT", {49, 132}},
    {"FWD", {132, 102}},    {"AFT", {161, 102}}, {"OP", {149, 110}}, {"CL", {149, 132}},
};

// The needle points down when the valve is closed and up when it is open.
void DrawOutflowValve(Canvas& canvas, Point pivot, double percent_open, bool manual) {
  const Pen pen = EicasPen(manual ? Amber() : White());
  const auto scope = canvas.Save();
  canvas.Translate(pivot);
  // The left half of a circle about {2, 0}, closed by the upright line at x 2.
  canvas.Arc({-13, -15, 30, 30}, 90, 180, pen);
  canvas.Line({2, -15}, {2, 15}, pen);
  canvas.Line({-13, 0}, {-8, 0}, pen);
  canvas.Line({0, -15}, {0, -10}, pen);
  canvas.Line({0, 10}, {0, 15}, pen);
  // Half open is no rotation, with the needle pointing left. Each percent turns it 1.8 degrees: 0
  // gives -90, 75 gives 45 and 100 gives 90.
  canvas.Rotate(Truncate((percent_open - 50) * 1.8));
  canvas.Line({0, 0}, {-13, 0}, pen);
}

// The three messages that turn parts of the block amber are in this list, so posting one also
// brings the block up.
bool IsWanted() {
  return display_units.AnySysPageIs(SynopticPage::Air) ||
         IsAnyEicasPosted(
             {"CABIN ALTITUDE AUTO", "PACK L + R", "OUTFLOW VALVE AFT", "OUTFLOW VALVE FWD", "LANDING ALTITUDE"});
}

}  // namespace

void DrawCabinPressureBlock(Canvas& canvas) {
  if (!IsWanted()) return;
  const TextStyle value = EicasFont(8);
  DrawTexts(canvas, kLabels, value.In(LabelCyan()));
  // The triangle forms the delta sign before the label P.
  canvas.Polygon({{52, 122}, {54, 128}, {50, 128}}, BrightCyan());
  canvas.Text(Format("%d", Round(air.zx_cabin_alt)), {93, 102}, value);
  canvas.Text(Format("%d", Round(air.zx_cabin_rate)), {93, 112}, value);
  canvas.Text(Format("%1.1f", air.zx_cabin_dp), {93, 122}, value);
  canvas.Text(Format("%5s", runway_data.dest_elev_text.c_str()), {83, 132}, value);
  const bool manual = IsEicasPosted("LANDING ALTITUDE");
  canvas.Text(manual ? "MAN" : "AUTO", {111, 132}, EicasFont(7, manual ? Amber() : White()));
  DrawOutflowValve(canvas, {143, 127}, air.zx_cabin_fwd_ofv, IsEicasPosted("OUTFLOW VALVE FWD"));
  DrawOutflowValve(canvas, {171, 127}, air.zx_cabin_aft_ofv, IsEicasPosted("OUTFLOW VALVE AFT"));
}

}  // namespace k40::deck
