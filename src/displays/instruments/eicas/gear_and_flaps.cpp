#include <algorithm>
#include <span>

#include "common/flight_data.h"
#include "controls/state/hydraulics.h"
#include "core/state.h"
#include "displays/instruments/eicas/elements.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// An indication stays for this long after its surfaces have come to rest retracted.
constexpr int kLingerFrames = 180;

struct FlapDetent {
  const char* name;
  double angle;     // degrees, both edges together
  double position;  // down the bar; whole units are drawn
};
constexpr FlapDetent kDash8Detents[] = {
    {"UP", 0, 0},     {"1", 19.5, 10},  {"5", 34.5, 20},  {"15", 39.5, 30},
    {"20", 49.5, 40}, {"25", 53.0, 50}, {"30", 60.5, 60},
};
constexpr FlapDetent kStretchedDetents[] = {
    {"UP", 0, 0},       {"1", 19.5, 6.7},   {"5", 34.5, 13.4},  {"10", 36.5, 20.1}, {"15", 39.5, 26.8},
    {"17", 43.5, 33.5}, {"18", 45.5, 40.2}, {"20", 53.0, 46.9}, {"25", 58.0, 53.6}, {"30", 60.5, 60},
};

// In proportion to the next detent out.
int BarLength(std::span<const FlapDetent> detents, double angle) {
  constexpr double kRoundingAllowance = 5e-8;
  const FlapDetent& next = *std::find_if(detents.begin() + 1, detents.end() - 1,
                                         [angle](const FlapDetent& detent) { return detent.angle >= angle; });
  return Truncate((angle + kRoundingAllowance) / next.angle * next.position);
}

}  // namespace

// "UP" keeps its time even when the gear is lowered again meanwhile.
void DrawGearIndication(Canvas& canvas) {
  constexpr Rect kBox{100, -57, 31, 15};
  const auto [least, most] = std::ranges::minmax(gear_and_flaps.gear_legs);
  if (landing_gear.eicas_gear_up_timer > 0) {
    canvas.Rectangle(kBox, EicasPen());
    canvas.Text("UP", {109, -54}, EicasFont(11));
  } else if (least >= kGearLegLocked) {
    canvas.Rectangle(kBox, EicasPen(Green()));
    canvas.Text("DOWN", {101, -54}, EicasFont(11, Green()));
  } else if (most > 0 || landing_gear.eicas_gear_transit_timer > 0) {
    if (most > 0) landing_gear.eicas_gear_transit_timer = kLingerFrames;
    canvas.FillRectangle(kBox, {White(), Pattern::HatchUp, Black()});
    canvas.Rectangle(kBox, EicasPen());
  } else {
    return;
  }
  canvas.Text("GEAR", {104, -35}, EicasFont(9, LabelCyan()));
}

void DrawFlapIndication(Canvas& canvas) {
  constexpr double kExtendedAngle = 19.4;
  constexpr FixedText kLetters[] = {{"F", {98, 5}}, {"L", {98, 15}}, {"A", {98, 25}}, {"P", {98, 35}}, {"S", {98, 45}}};
  if (flight_controls.flaps_load_relief > 0) canvas.Text("LOAD\nRELIEF", {143, 10}, EicasFont(9));

  using Detents = std::span<const FlapDetent>;
  const Detents detents = IsStretchedVariant() ? Detents(kStretchedDetents) : Detents(kDash8Detents);
  const int lever = flight_controls.flap_lever_index;
  const FlapDetent& command = detents[HasIndex(detents, lever) ? lever : 0];
  const int command_y = Truncate(command.position);
  const int length = BarLength(detents, FlapAngleSum());
  const bool in_position = length == command_y;
  if (!in_position) flight_controls.eicas_flap_box_timer = kLingerFrames;
  if (flight_controls.eicas_flap_box_timer == 0 && FlapAngleSum() < kExtendedAngle) return;

  const Color color = in_position ? Green() : Magenta();
  const auto scope = canvas.Save();
  canvas.Translate({0, IsStretchedVariant() ? -7 : -10});
  canvas.Rectangle({110, 0, 12, 60}, EicasPen());
  canvas.FillRectangle({110, 0, 12, length}, White());
  canvas.Line({110, command_y}, {122, command_y}, EicasPen(color));
  canvas.Text(command.name, {125, command_y - 5}, EicasFont(11, color));
  DrawTexts(canvas, kLetters, EicasFont(8, LabelCyan()));
}

}  // namespace k40::deck
