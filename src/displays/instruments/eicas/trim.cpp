/*
 * Draws the stabilizer and rudder trim scales, each behind a test of whether it is wanted now: on
 * the ground, shortly after liftoff, or when posted EICAS messages call for it. Both tests read
 * the gear transit timer that DrawGearIndication starts, so the gear's movement can end the
 * display early.
 */
#include <algorithm>
#include <cmath>

#include "cdu/performance_state.h"
#include "common/sim_readers.h"
#include "controls/state/flight_phase.h"
#include "controls/state/hydraulics.h"
#include "displays/instruments/eicas/elements.h"
#include "interface/own_aircraft.h"
#include "support/numbers.h"
#include "support/stabiliser_trim.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kStabUnitsPerStep = 0.3806818181818182;  // of the pointer, one canvas unit a step
constexpr double kRudderRadiansPerUnit = 0.010266470588235294;
constexpr double kRudderRadiansPerStep = 0.0087265;

bool HasJustLiftedOff() {
  constexpr SimSeconds kShownFor{60};
  // The display lasts up to 60 simulated seconds in the air, but ends as soon as the gear is seen
  // in transit.
  return !phase_flags.airborne_passes.Reached(kShownFor) && !landing_gear.eicas_gear_transit_timer.Running();
}

bool AreControlLawsDegraded() { return IsAnyEicasPosted({"PRI FLIGHT COMPUTERS", "FLIGHT CONTROL MODE"}); }

}  // namespace

void DrawStabilizerTrim(Canvas& canvas) {
  constexpr FixedText kLetters[] = {{"S", {101, 53}}, {"T", {101, 63}}, {"A", {101, 73}}, {"B", {101, 83}}};
  constexpr FixedText kEnds[] = {{"ND", {72, 43}}, {"NU", {72, 88}}};
  const bool on_ground = IsOnGround();
  const bool taking_off = on_ground || (HasJustLiftedOff() && !landing_gear.eicas_gear_display_state.Running());
  if (!taking_off && !AreControlLawsDegraded() && !IsEicasPosted("STABILIZER CUTOUT")) return;

  canvas.Lines({{85, 48}, {90, 48}, {90, 92}, {85, 92}}, EicasPen());
  // Larger values lie further down, which puts ND at the top and NU at the bottom. A trim of 4
  // units is about 10.5 steps and lands at 59.5.
  const auto y_of = [](double units) { return units / kStabUnitsPerStep + 49; };
  const double band_top = y_of(kTakeoffTrimBand.lowest);
  // The takeoff band goes at liftoff, although the scale may stay.
  if (on_ground) canvas.FillRectangle({91, band_top, 6, y_of(kTakeoffTrimBand.highest) - band_top}, Green());
  DrawTexts(canvas, kLetters, EicasFont(8, LabelCyan()));
  DrawTexts(canvas, kEnds, EicasFont(8));
  if (takeoff_ref.takeoff_stab_trim > 0) {
    canvas.Text(Format("%.2f", takeoff_ref.takeoff_stab_trim), {56, 54}, EicasFont(8, Magenta()));
  }

  // Green as the takeoff warning judges the trim itself, which lies a little above the quarter shown.
  const double trim = ShownStabiliserTrim(flight_controls.elev_trim_ind);
  const Color color = on_ground && IsInTakeoffTrimBand(flight_controls.elev_trim_ind) ? Green() : White();
  canvas.Text(Format("%5.2f", trim), {53, 65}, EicasFont(10, color));
  canvas.Rectangle({51, 62, 30, 14}, EicasPen(color));
  const int y = Truncate(Plausible(y_of(trim), 48, 92, 49));  // within the scale
  canvas.FillPolygon({{90, y}, {85, y - 5}, {85, y + 5}}, color);
}

void DrawRudderTrim(Canvas& canvas) {
  constexpr double kNoticeableUnits = 0.2;
  constexpr double kCentredUnits = 0.01;
  constexpr double kStopSteps = 21;  // the pointer's travel each way, to the scale's ends
  const double reported = ReadRudderTrim();
  // Readout and pointer both use the limited value but have scales of their own: 0.087265 radians
  // reads 8.5 units and moves the pointer 10 steps, to x 160. At the limit of 21 steps the readout
  // stops near 17.9.
  const double radians = LimitMagnitude(reported, kStopSteps * kRudderRadiansPerStep);
  const double units = radians / kRudderRadiansPerUnit;
  const bool wanted = IsOnGround() || HasJustLiftedOff() || std::abs(units) > kNoticeableUnits ||
                      AreControlLawsDegraded() || IsAnyEicasPosted({"ENG SHUTDOWN L", "ENG SHUTDOWN R"});
  if (!wanted) return;

  // The figure is printed without a sign, so the letter alone tells the side. Within 0.01 of
  // centre neither is drawn.
  if (units < -kCentredUnits) canvas.Text("L", {130, 55}, EicasFont(10));
  if (units > kCentredUnits) canvas.Text("R", {166, 55}, EicasFont(10));
  canvas.Text(std::isfinite(reported) ? Format("%4.1f", std::abs(units)) : "--.-", {138, 55}, EicasFont(10));
  canvas.Rectangle({140, 52, 20, 14}, EicasPen());
  canvas.Lines({{130, 76}, {130, 82}, {172, 82}, {172, 76}}, EicasPen());
  canvas.Line({150, 76}, {150, 82}, EicasPen());
  canvas.Text("RUDDER TRIM", {125, 85}, EicasFont(8, LabelCyan()));
  // Without a finite reading the box holds dashes and the scale stays without a pointer, as there
  // is no position to compute.
  if (!std::isfinite(reported)) return;
  const int x = Truncate(radians / kRudderRadiansPerStep + 150);
  canvas.FillPolygon({{x, 75}, {x + 5, 70}, {x - 5, 70}}, White());
}

}  // namespace k40::deck
