/*
 * Draws the attitude symbols of the head-up display: the pitch ladder with its horizon, the
 * aircraft symbol and the bank scale. The canvas origin must be at the boresight, and pitch is
 * negative with the nose up. DrawHudLadder sets the clips and turns the canvas once, so the
 * horizon and the rungs are drawn as if the wings were level. HudPitchScale sets the spacing for
 * all that follows pitch, and symbols drawn elsewhere must use it too if they are to agree with
 * the ladder.
 */
#include "displays/instruments/flight/attitude.h"

#include <algorithm>
#include <cmath>

#include "common/config.h"
#include "common/flight_data.h"
#include "displays/instruments/hud/elements.h"
#include "fmc/headings.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kConformalPitch = 7;     // degrees up to which the ladder lies on the outside view
constexpr double kConformalScale = 22.5;  // units per degree
constexpr double kScaleLossPerDegree = 0.55;
constexpr double kSmallestScale = 6;
constexpr double kBankGain = 1.167;  // makes up for the stretch with which the ladder turns
constexpr double kUnitsPerHeadingDegree = 14;
// The farthest corner of the larger window is 272 units from the boresight, just within this
// reach.
constexpr double kLadderReach = 280;
constexpr int kNoseHighRung = 30;
constexpr int kNoseLowRung = -20;
constexpr double kChevronDegrees = 21;

constexpr double kLadderLabelSize = 9;

// A label of the ladder that would stand on the vertical speed's readout is left out.
bool StandsClearOfReadout(const Instrument& hud, Point corner, std::string_view label) {
  const Rect readout = HudVerticalSpeedBox();
  const double half_width = 0.3 * kLadderLabelSize * static_cast<double>(label.size());
  const Point middle = hud.canvas.transform()(corner + Point{half_width, kLadderLabelSize / 2});
  const Rect reach{readout.x - half_width, readout.y - kLadderLabelSize / 2, readout.width + 2 * half_width,
                   readout.height + kLadderLabelSize};
  return !reach.Contains(middle);
}

void DrawLadderLabel(const Instrument& hud, const std::string& label, Point corner) {
  if (StandsClearOfReadout(hud, corner, label)) hud.ScaleText(label, {corner, kLadderLabelSize}, hud.green);
}

void DrawHeadingMarks(const Instrument& hud, double y) {
  // Starts at the first ten no more than 25 degrees to the left. A heading of 123 gives marks from
  // 100 to 140.
  const int first = Truncate(std::ceil((Truncate(flight.plane_hdg) - 25) / 10.0)) * 10;
  for (int heading = first; heading <= first + 40; heading += 5) {
    const double x = (heading - flight.plane_hdg) * kUnitsPerHeadingDegree;
    hud.canvas.Line({x, y}, {x, y - 6}, {hud.green, 2});
    if (heading % 10 != 0) continue;
    // Only the label is wrapped. The position needs the unwrapped value, so that the marks run on
    // across north: at heading 5 the first mark is -20, which reads 34.
    const int shown = heading < 0 ? heading + 360 : heading > 360 ? heading - 360 : heading;
    DrawLadderLabel(hud, Format("%02d", shown / 10), {x - 8, y - 20});
  }
}

void DrawHorizon(const Instrument& hud, double half_width) {
  // With the nose more than 7 degrees up, the horizon stops at 157.5 units plus the configured
  // offset instead of sliding out of view. Nose down, it has no such stop.
  const bool pinned = flight.plane_pitch < -kConformalPitch;
  const double y =
      (pinned ? kConformalPitch * kConformalScale : -flight.plane_pitch * HudPitchScale()) + config.hud_horizon_pos;
  hud.canvas.Line({-half_width, y}, {half_width, y}, {hud.green, 2});
  // Marks the aircraft's own heading, from which the bug and the heading marks are measured.
  hud.canvas.Polygon({{0, y}, {-4, y - 10}, {4, y - 10}}, hud.green);

  if (!flight.heading_valid) return;  // the bug and the marks on the horizon need a heading
  const HeadingChange to_bug = HeadingBugDifference();
  const double bug_x = (to_bug.side == Side::Left ? -to_bug.angle : to_bug.angle) * kUnitsPerHeadingDegree;
  if (to_bug.angle <= 90) DrawHudHeadingBug(hud, {bug_x, y});
  DrawHeadingMarks(hud, y);
}

// With the nose 10 degrees up, plane_pitch is -10 and the rung for 10 lies at y = 0, on the
// boresight.
double RungY(int degrees) { return -(flight.plane_pitch + degrees) * HudPitchScale(); }

// Rungs below the horizon are dashed. The ends of all point toward it.
void DrawRung(const Instrument& hud, int degrees) {
  const double y = RungY(degrees);
  const bool above = degrees > 0;
  for (const double side : {-1, 1}) {
    hud.canvas.Line({side * 48, y}, {side * 24, y}, {hud.green, 2, above ? Dashes{} : kDashed});
    hud.canvas.Line({side * 48, y}, {side * 48, above ? y + 5 : y - 5}, {hud.green, 2});
  }
  // The space lines up single digits with the two-digit labels.
  const std::string label = Format("%s%d", std::abs(degrees) < 10 ? " " : "", degrees);
  const double label_y = above ? y - 3 : y - 6;
  DrawLadderLabel(hud, label, {above ? -65.0 : -71.0, label_y});
  DrawLadderLabel(hud, label, {50, label_y});
}

// It points the way back to the horizon.
void DrawRecoveryChevron(const Instrument& hud, int rung) {
  // Up is negative, so the chevron for a high nose opens upward and its tip points down to the
  // horizon.
  const double away = rung > 0 ? -1 : 1;
  const double tip = RungY(rung);
  const double base = tip + away * kChevronDegrees * HudPitchScale();
  hud.canvas.Polygon({{0, tip}, {60, base}, {55, base}, {0, tip + away * 10}, {-55, base}, {-60, base}}, hud.green);
}

}  // namespace

// Within 7 degrees the configured scale holds. Beyond that it shrinks from 22.5: a pitch of 17
// gives 22.5 - 5.5 = 17 units. The floor is reached at 37 degrees, and without it the scale would
// be negative at 50 and turn the ladder over.
double HudPitchScale() {
  const double excess = std::abs(flight.plane_pitch) - kConformalPitch;
  return std::max(excess <= 0 ? config.HUDPixelsPerDeg : kConformalScale - kScaleLossPerDegree * excess,
                  kSmallestScale);
}

void DrawHudHeadingBug(const Instrument& hud, Point notch) {
  const auto [x, y] = notch;
  hud.canvas.Polygon({notch, {x - 4, y - 5}, {x - 8, y - 5}, {x - 8, y}, {x + 8, y}, {x + 8, y - 5}, {x + 4, y - 5}},
                     hud.green);
}

void DrawHudLadder(const Instrument& hud) {
  const Rect window = IsHudDecluttered() ? Rect{-200, -65, 400, 250} : Rect{-150, -65, 300, 225};
  const auto scope = hud.canvas.Save();
  hud.canvas.Clip(window);
  // The box is given from the canvas corner, so the boresight is taken off. Both clips must
  // precede the turn, or they would bank with the ladder.
  hud.canvas.ClipOut(HudVerticalSpeedBox().Moved(kHudBoresight * -1));
  hud.TurnScales(kBankGain * flight.plane_bank);
  DrawHorizon(hud, window.Right());
  for (int degrees = -90; degrees <= 90; degrees += 5) {
    // The horizon stands in for the rung at zero.
    if (degrees != 0 && std::abs(RungY(degrees)) < kLadderReach) DrawRung(hud, degrees);
  }
  if (-flight.plane_pitch >= kNoseHighRung) DrawRecoveryChevron(hud, kNoseHighRung);
  if (-flight.plane_pitch <= kNoseLowRung) DrawRecoveryChevron(hud, kNoseLowRung);
}

void DrawHudAircraftSymbol(const Instrument& hud) {
  const double y = config.HUDPlaneSymbolPixels - 2.0;
  hud.canvas.Polygon(
      {{0, y}, {-5, y - 5}, {-30, y - 5}, {-30, y}, {-5, y}, {0, y + 5}, {5, y}, {30, y}, {30, y - 5}, {5, y - 5}},
      {hud.green, 2});
}

void DrawHudBankScale(const Instrument& hud) {
  struct Tick {
    double angle;
    // The default of -1 is below any bank, so such a tick always shows. The one at 45 appears only
    // past 35 degrees of bank.
    double shown_past_bank = -1;
  };
  constexpr Tick kTicks[] = {{10}, {20}, {30}, {45, 35}, {60, 50}};
  Canvas& canvas = hud.canvas;
  const Pen pen{hud.green, 2};
  canvas.Polygon({{0, -95}, {4, -103}, {-4, -103}}, pen);
  for (const Tick& tick : kTicks) {
    if (std::abs(flight.plane_bank) <= tick.shown_past_bank) continue;
    for (const double angle : {-tick.angle, tick.angle}) DrawRadialTick(canvas, angle, 95, 105, pen);
  }
  // The fixed scale stays without a valid attitude, and only the pointer and the slip mark go.
  if (!flight.attitude_valid) return;

  const auto scope = canvas.Save();
  // Takes the bank without the ladder's gain, so that the pointer meets the tick of the same
  // angle.
  canvas.Rotate(flight.plane_bank);
  canvas.Polygon({{0, -95}, {4, -87}, {-4, -87}}, pen);
  const double slip = SlipOffset();
  canvas.Polygon({{slip + 5, -85}, {slip + 10, -75}, {slip - 10, -75}, {slip - 5, -85}}, pen);
}

}  // namespace k40::deck
