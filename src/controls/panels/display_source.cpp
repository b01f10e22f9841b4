// The captain's AIR DATA/ATT and PFD/MFD selectors.
#include <algorithm>
#include <cstdlib>

#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state/efis.h"
#include "controls/state/glareshield_variables.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using namespace artwork;

constexpr Size kSize{103, 174};
constexpr Rect kPfdMfdSelector{23, 108, 63, 63};
constexpr Detent kAirDataPositions[] = {{0, "AUTO"}, {55, "ALTN"}};
// In the order of the switch's values -1, 0 and 1, so the index is the value plus one.
constexpr Detent kPfdMfdPositions[] = {{-48, "OUTBD"}, {0, "NORM"}, {48, "INBD"}};

// The systems move the formats once they see the variable change.
void OnPfdMfdSelector(Click click) {
  static constexpr NamedVariable kSwitch = kMainPfdMfdLeftSwitch;
  const int from = Truncate(ReadNamed(kSwitch));
  // Both ends of the move are checked. From 1 a step up to 2 is refused, and from a stray 2 the
  // step down to 1 is refused too, so a value out of range is left alone.
  if (std::abs(from) <= 1 && std::abs(from + StepOf(click)) <= 1) WriteNamed(kSwitch, from + StepOf(click));
}

void DrawNamedSelector(Canvas& canvas, const char* name, Point centre, std::span<const Detent> detents, int position) {
  constexpr double kRadius = 20;
  DrawLabel(canvas, name, centre - Point{0, 44}, 9);
  DrawDetents(canvas, centre, kRadius, detents, 7.5);
  // A position beyond the detents is drawn at the nearest end: with three of them, 5 gives index
  // 2. The span must not be empty, as std::clamp needs its upper bound to be no less than 0.
  DrawSelector(canvas, centre, kRadius, detents[std::clamp(position, 0, Count(detents) - 1)].angle);
}

void DrawPanel(Canvas& canvas) {
  const Point lower = kPfdMfdSelector.Centre();
  DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  DrawNamedSelector(canvas, "AIR DATA/ATT", {lower.x, 61}, kAirDataPositions, efis[Side::Capt].airdata_att_switch);
  // Reads the stored state, not the variable that a click writes, so the pointer turns only once
  // the state has followed.
  DrawNamedSelector(canvas, "PFD/MFD", lower, kPfdMfdPositions, static_cast<int>(glareshield.pfd_mfd_l_switch_pos) + 1);
}

}  // namespace

Gauge CaptDuModeGauge() {
  Gauge gauge = PanelGauge("CAPT_DU_MODE", kSize, DrawPanel);
  gauge.mouse_rects = {TurnBox(kPfdMfdSelector, OnPfdMfdSelector)};
  return gauge;
}

}  // namespace k40::deck
