/*
 * Draws the total air temperature, the thrust rating with its derate and, for each engine, a
 * reverser or reference readout and the start progress. DrawEicasHeader calls the helpers in turn;
 * they read the simulator and the shared engine and CDU state afresh, and only query the timers,
 * without starting them.
 */
#include "cdu/performance_state.h"
#include "common/readings.h"
#include "common/sim_readers.h"
#include "controls/state/engines.h"
#include "core/state.h"
#include "displays/instruments/eicas/elements.h"
#include "interface/own_aircraft.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

void DrawTotalAirTemperature(Canvas& canvas) {
  const double celsius = ReadTotalAirTemp();
  canvas.Text("TAT", {15, 1}, EicasFont(9, LabelCyan()));
  // A negative number brings its own minus sign, so only the plus is added by hand. One digit is
  // padded: 5 reads "+ 5c".
  canvas.Text(Format("%s%2dc", celsius > 0 ? "+" : "", Round(celsius)), {35, 1}, EicasFont(11));
}

void DrawThrustRating(Canvas& canvas) {
  constexpr const char* kNames[] = {"TO", "GA", "CON", "CLB", "CRZ"};
  const ThrustRating rating = thrust_lim.thrust_rating;
  const TextStyle style = EicasFont(10, Green());
  // The pieces sit side by side: "D-", the rating, its derate digit, then the temperature. TO with
  // derate 1 and 45 entered reads "D-TO1 +45 c".
  if (rating == ThrustRating::To && takeoff_ref.sel_temp != kNoSelTemp) {
    canvas.Text("D-", {64, 1}, style.Sized(11));
    canvas.Text(Format("%+d c", takeoff_ref.sel_temp), {105, 1}, style.Sized(11));
  }
  if (const int index = static_cast<int>(rating); HasIndex(kNames, index)) canvas.Text(kNames[index], {75, 1}, style);
  if (rating == ThrustRating::To && thrust_lim.takeoff_derate > 0) {
    canvas.Text(Format("%d", thrust_lim.takeoff_derate), {89, 1}, style);
  } else if (rating == ThrustRating::Clb && thrust_lim.climb_derate > 0) {
    canvas.Text(Format("%d", thrust_lim.climb_derate), {93, 1}, style);
  }
}

// The systems latch the lever on every frame; the reverser is in transit from the moment that it moves.
void DrawReverseOrReference(Canvas& canvas, Side engine) {
  constexpr PerSide<Point> kReverseAt{{35, 13}, {125, 13}};
  constexpr PerSide<Point> kReferenceAt{{42, 13}, {119, 13}};
  const EngineControls& controls = engine_controls[engine];
  const bool in_reverse = ReadSidedToken(engine, Token::Lever1, Token::Lever2) < 0;
  // Lever and latch differ until the latch catches up, and the hold timer covers the time after
  // that. It works both ways, so an amber REV also stays while the reverser is being stowed.
  const bool in_transit = controls.reverse_hold.Running() || in_reverse != controls.reverse_latch;
  if (in_reverse || in_transit) {
    canvas.Text("REV", kReverseAt[engine], EicasFont(11, in_transit ? Amber() : Green()));
  } else {
    canvas.Text(Format("%.1f", thrust_marks.fadec_green_line), kReferenceAt[engine], EicasFont(10, Green()));
  }
}

void DrawStartProgress(Canvas& canvas, Side engine) {
  const EngineControls& controls = engine_controls[engine];
  if (controls.thrott != FuelControl::Run) return;
  const int x = engine == Side::Left ? 25 : 105;
  // An engine still below running speed in a start shows AUTOSTART even if its running timer has
  // time left.
  if (controls.start_selector == StartSelector::Start && ReadEngineCorrectedN2(engine) < EngineRunningN2()) {
    canvas.Text("AUTOSTART", {x, HasMorlandEngines() ? 193 : 134}, EicasFont(9));
  } else if (controls.running_timer.Running()) {
    canvas.Text("RUNNING", {x + 5, 134}, EicasFont(11, Green()));
  }
}

}  // namespace

void DrawEicasHeader(Canvas& canvas) {
  DrawTotalAirTemperature(canvas);
  DrawThrustRating(canvas);
  for (const Side engine : kSides) {
    DrawReverseOrReference(canvas, engine);
    DrawStartProgress(canvas, engine);
  }
}

}  // namespace k40::deck
