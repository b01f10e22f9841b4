#include <algorithm>
#include <span>
#include <string>

#include "common/flight_data.h"
#include "controls/state/hydraulics.h"
#include "core/state.h"
#include "displays/instruments/eicas/elements.h"
#include "support/flap_detents.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The flap indication stays for this long after the flaps have come to rest retracted; the gear's hatched box follows
// the gear for as long in flight time, until UP shows.
constexpr RealSeconds kFlapsLinger = 10_real_s;
constexpr SimSeconds kGearLinger = 10_sim_s;

// Where each detent stands down the bar, in the order of the lever's detents; whole units are drawn.
constexpr double kSevenDetentBar[] = {0, 10, 20, 30, 40, 50, 60};
constexpr double kTenDetentBar[] = {0, 6.7, 13.4, 20.1, 26.8, 33.5, 40.2, 46.9, 53.6, 60};

struct FlapBar {
  std::span<const FlapDetent> detents;
  std::span<const double> positions;

  // In proportion to the next detent out.
  int Length(double angle) const {
    constexpr double kRoundingAllowance = 5e-8;
    const auto next = std::find_if(detents.begin() + 1, detents.end() - 1,
                                   [angle](const FlapDetent& detent) { return detent.AngleSum() >= angle; });
    const auto index = next - detents.begin();
    return Truncate((angle + kRoundingAllowance) / next->AngleSum() * positions[index]);
  }
};

FlapBar FlapBarOfVariant() {
  if (IsStretchedVariant()) return {kTenFlapDetents, kTenDetentBar};
  return {kSevenFlapDetents, kSevenDetentBar};
}

}  // namespace

// "UP" keeps its time even when the gear is lowered again meanwhile.
void DrawGearIndication(Canvas& canvas) {
  constexpr Rect kBox{100, -57, 31, 15};
  const auto [least, most] = std::ranges::minmax(gear_and_flaps.gear_legs);
  if (landing_gear.eicas_gear_up_timer.Running()) {
    canvas.Rectangle(kBox, EicasPen());
    canvas.Text("UP", {109, -54}, EicasFont(11));
  } else if (least >= kGearLegLocked) {
    canvas.Rectangle(kBox, EicasPen(Green()));
    canvas.Text("DOWN", {101, -54}, EicasFont(11, Green()));
  } else if (most > 0 || landing_gear.eicas_gear_transit_timer.Running()) {
    if (most > 0) landing_gear.eicas_gear_transit_timer.Start(kGearLinger);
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

  const FlapBar bar = FlapBarOfVariant();
  const int lever = flight_controls.flap_lever_index;
  const int command = HasIndex(bar.detents, lever) ? lever : 0;
  const int command_y = Truncate(bar.positions[command]);
  const int length = bar.Length(FlapAngleSum());
  const bool in_position = length == command_y;
  if (!in_position) flight_controls.eicas_flap_box_timer.Start(kFlapsLinger);
  if (!flight_controls.eicas_flap_box_timer.Running() && FlapAngleSum() < kExtendedAngle) return;

  const Color color = in_position ? Green() : Magenta();
  const auto scope = canvas.Save();
  canvas.Translate({0, IsStretchedVariant() ? -7 : -10});
  canvas.Rectangle({110, 0, 12, 60}, EicasPen());
  canvas.FillRectangle({110, 0, 12, length}, White());
  canvas.Line({110, command_y}, {122, command_y}, EicasPen(color));
  const int degrees = bar.detents[command].degrees;
  canvas.Text(degrees == 0 ? "UP" : std::to_string(degrees), {125, command_y - 5}, EicasFont(11, color));
  DrawTexts(canvas, kLetters, EicasFont(8, LabelCyan()));
}

}  // namespace k40::deck
