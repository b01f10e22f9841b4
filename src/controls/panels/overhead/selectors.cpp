// The rotary selectors and the toggle switches of the overhead panel.
#include <algorithm>

#include "controls/panels/overhead/layers.h"
#include "controls/state.h"
#include "platform/aircraft.h"
#include "support/numbers.h"

namespace k40::deck::overhead {
namespace {

using namespace artwork;

constexpr double kDetentTextSize = 13;
constexpr double kToggleRadius = 19;

// By position.
constexpr Detent kOffOn[] = {{-35, "OFF"}, {35, "ON"}};
constexpr Detent kOffAutoOn[] = {{-48, "OFF"}, {0, "AUTO"}, {48, "ON"}};
constexpr Detent kApu[] = {{-48, "OFF"}, {0, "ON"}, {48, "START"}};
constexpr Detent kStart[] = {{-55, "START"}, {0, "NORM"}};
constexpr Detent kWiper[] = {{0, "OFF"}, {42, "INT"}, {84, "LOW"}, {126, "HIGH"}};
constexpr Detent kFlow[] = {{-35, "LOW"}, {35, "HIGH"}};
// A detent without a text is still a position. The seven here are 40 apart from -120 to 120, and
// only the ends are lettered.
constexpr Detent kTemperature[] = {{-120, "C"}, {-80}, {-40}, {0}, {40}, {80}, {120, "W"}};
// OFF takes position 0 here, so the coldest setting is position 1, not 0 as in kTemperature.
constexpr Detent kCargoTemperature[] = {{-140, "OFF"}, {-100, "C"}, {-60}, {-20}, {20}, {60}, {100}, {140, "W"}};

struct RotarySelector {
  Rect box;
  SwitchPosition position;
  // The span only refers to its detents, so they must outlive the table; the arrays above do,
  // being constants at namespace scope.
  std::span<const Detent> detents;
  const char* label;
  Point label_offset;  // from the knob's centre
  double radius = 31;
  MouseFlags mask = mouse::kEitherClick;
};

// Each row serves both the picture and the click box, so the two cannot drift apart. Every row
// takes either click but the FWD CARGO FLOW one, which names kLeftClick and so has to spell out
// the default radius of 31 before it.
constexpr RotarySelector kSelectors[] = {
    {{263, 673, 86, 86}, irs.left.knob, kOffOn, "LEFT", {0, 54}, 34},
    {{450, 673, 86, 86}, irs.right.knob, kOffOn, "RIGHT", {0, 54}, 34},
    {{414, 1088, 86, 86}, apu.apu_switch, kApu, "APU", {0, -76}, 34},
    {{417, 1680, 75, 78}, ice_protection.wiper_switch.left, kWiper, "L WIPER", {-84, 0}},
    {{599, 1398, 85, 75}, hydraulics.demand.left.knob, kOffAutoOn, "L ELEC", {0, -72}},
    {{706, 1304, 85, 75}, hydraulics.center_demand.left.knob, kOffAutoOn, "C1 ELEC", {0, -72}},
    {{823, 1304, 85, 75}, hydraulics.center_demand.right.knob, kOffAutoOn, "C2 ELEC", {0, -72}},
    {{930, 1402, 85, 75}, hydraulics.demand.right.knob, kOffAutoOn, "R ELEC", {0, -72}},
    {{778, 1665, 86, 86}, cabin.seatbelts_switch, kOffAutoOn, "SEAT BELTS", {0, -74}, 34},
    {{1116, 868, 92, 92}, engine_controls.left.start_selector, kStart, "", {}, 38},
    {{1368, 868, 92, 92}, engine_controls.right.start_selector, kStart, "", {}, 38},
    {{1098, 1668, 92, 82}, ice_protection.wing_antice_switch, kOffAutoOn, "WING", {0, 52}},
    {{1238, 1668, 92, 82}, ice_protection.ai_eng_switch.left, kOffAutoOn, "L ENGINE", {0, 52}},
    {{1372, 1668, 92, 82}, ice_protection.ai_eng_switch.right, kOffAutoOn, "R ENGINE", {0, 52}},
    {{1567, 566, 75, 75}, air.fwdcargo_flow_switch, kFlow, "FWD CARGO\nFLOW", {0, -82}, 31, mouse::kLeftClick},
    {{1725, 557, 75, 75}, air.fwdcargo_ac_button, kCargoTemperature, "FWD CARGO\nTEMP", {0, -73}},
    {{607, 1827, 46, 46}, lights.oh_text, kOffOn, "OVHD\nPANEL", {70, 0}, 22},
    {{1597, 982, 75, 75}, air.fltdk_temp_switch, kTemperature, "FLT DECK TEMP", {0, -60}},
    {{1853, 982, 75, 75}, air.cabin_temp_switch, kTemperature, "CABIN TEMP", {0, -60}},
    {{1585, 1680, 75, 78}, ice_protection.wiper_switch.right, kWiper, "R WIPER", {140, 0}},
};

struct LightSwitch {
  Rect box;
  SwitchPosition position;
  const char* label;
  // Null means that the lever shows the switch's own position.
  bool (*host_light)() = nullptr;  // shown in place of the position
};

constexpr LightSwitch kLightSwitches[] = {
    {{692, 1979, 67, 67}, lights.ovhd_ldg_lights_switch.left, "LEFT"},
    {{801, 2016, 67, 67}, lights.ovhd_nose_lights_switch, "NOSE"},
    {{916, 1979, 67, 67}, lights.ovhd_ldg_lights_switch.right, "RIGHT"},
    {{1103, 2001, 51, 73}, lights.ovhd_rwy_lights_switch.left, "L"},
    {{1180, 2001, 51, 73}, lights.ovhd_rwy_lights_switch.right, "R"},
    {{1277, 1999, 57, 73}, lights.lt_taxi_switch, "TAXI", [] { return ReadFlag(Token::TaxiLightOn); }},
    {{1363, 1999, 57, 73}, lights.lt_strobe_switch, "STROBE", [] { return ReadFlag(Token::StrobeOn); }},
};

void DrawRotarySelector(Canvas& canvas, const RotarySelector& selector) {
  const Point centre = selector.box.Centre();
  // The position indexes the detents, so it is held within them: on kOffAutoOn a value of 3 is
  // drawn as ON at 48 and -1 as OFF at -48. The list must not be empty, or the upper bound would
  // fall below the lower one, which std::clamp does not allow.
  const int position = std::clamp(selector.position.Get(), 0, Count(selector.detents) - 1);
  DrawDetents(canvas, centre, selector.radius, selector.detents, kDetentTextSize, LetteringColor());
  DrawSelector(canvas, centre, selector.radius, selector.detents[position].angle);
  DrawLettering(canvas, selector.label, centre + selector.label_offset);
}

// Overhead, a switch is on when it points forward: down in the picture.
void DrawLightSwitch(Canvas& canvas, const LightSwitch& light) {
  const Point centre = light.box.Centre();
  // TAXI and STROBE read the simulator's own light flags, so their levers follow the lights even
  // when something other than this panel changes them. A click on them still goes to the switch
  // position.
  const bool on = light.host_light != nullptr ? light.host_light() : light.position.Get() != 0;
  DrawLettering(canvas, light.label, centre - Point{0, 47});
  DrawToggle(canvas, centre, kToggleRadius, on ? Lever::Down : Lever::Up);
  // ON is printed below the toggle, on the side to which the lever points when the switch is on.
  DrawLettering(canvas, "ON", centre + Point{0, 45}, kDetentTextSize);
}

}  // namespace

void AddSelectors(Gauge& gauge) {
  // The tables are constants, so the lambda needs no captures. It reads the positions each time it
  // paints, while the click boxes below are built once, when the gauge is made.
  AddPicture(gauge, [](Canvas& canvas) {
    for (const RotarySelector& selector : kSelectors) DrawRotarySelector(canvas, selector);
    for (const LightSwitch& light : kLightSwitches) DrawLightSwitch(canvas, light);
  });
  for (const RotarySelector& selector : kSelectors) AddClickBox(gauge, selector.box, selector.mask, selector.position);
  for (const LightSwitch& light : kLightSwitches) AddClickBox(gauge, light.box, mouse::kEitherClick, light.position);
}

}  // namespace k40::deck::overhead
