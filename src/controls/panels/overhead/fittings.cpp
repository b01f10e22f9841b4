// The overhead panel's single lamps, and the controls of which there is only one of a kind.
#include "controls/actions/overhead.h"
#include "controls/panels/overhead/layers.h"
#include "controls/state.h"
#include "controls/state/overhead_variables.h"
#include "interface/overhead.h"
#include "platform/variables.h"
#include "support/start_values.h"

namespace k40::deck::overhead {
namespace {

using namespace artwork;

// Draws the single lamps, the inert buttons and the one-off controls of the overhead panel as one
// picture, then adds the click boxes for those that can be worked. The drawing reads shared state,
// while clicks go to a switch position, a named variable or an action handler. The APU fire handle
// is the exception: its position and whether it is pulled live here, changed by its click handler
// and read back by the drawing.
constexpr double kSmallLabelSize = 13;

struct SingleLamp {
  Rect box;
  const char* text;
  bool (*lit)() = [] { return false; };  // without one, only the lamp test lights it
  Color color = kAmberLight;
};

// Takes the centre of the lamp, so LampAt(338, 255) gives a box from 304, 239 that is 68 by 32.
constexpr Rect LampAt(double x, double y) { return {x - 34, y - 16, 68, 32}; }

// The level is compared for equality, so at most one of HIGH, MEDIUM and LOW lights, and none
// outside the battery test.
bool ShowsCharge(BatteryLevel level) { return electrical.bat_indicator_test && BatteryChargeLevel() == level; }

constexpr SingleLamp kLamps[] = {
    {LampAt(338, 255), "FAIL"},
    {LampAt(400, 722), "ON BAT", [] { return annunciators.irs_on_bat_light; }, kWhiteLight},
    {LampAt(447, 903), "DISC", [] { return annunciators.pfc_disc_light; }},
    {LampAt(457, 1194), "FAULT", [] { return apu.apu_fault_annun; }},
    {{680, 160, 96, 34}, "HIGH", [] { return ShowsCharge(BatteryLevel::High); }, kGreenLight},
    {{680, 200, 96, 34}, "MEDIUM", [] { return ShowsCharge(BatteryLevel::Medium); }},
    {{680, 240, 96, 34}, "LOW", [] { return ShowsCharge(BatteryLevel::Low); }, kRedLight},
    {LampAt(641, 1503), "FAULT", [] { return hydraulics.demand.left.fault_light; }},
    {LampAt(748, 1409), "FAULT", [] { return hydraulics.center_demand.left.fault_light; }},
    {LampAt(865, 1409), "FAULT", [] { return hydraulics.center_demand.right.fault_light; }},
    {LampAt(972, 1503), "FAULT", [] { return hydraulics.demand.right.fault_light; }},
    {{1120, 350, 94, 54}, "APU BTL\nDISCH"},
    {LampAt(1762, 680), "OFF", [] { return air.cargo_ac_fwd_off_light; }},
};

// Buttons that cannot be worked, and light only in the lamp test.
struct InertButton {
  Point centre;
  const char* label;
  const char* upper;
  const char* lower;
  Color lower_color = kAmberLight;
};

constexpr InertButton kInertButtons[] = {
    {{226, 215}, "TAIL", "NORM", "LOCK"},
    {{450, 215}, "WINGS", "NORM", "LOCK"},
    {{468, 1318}, "AFT EXT PWR", "ON", "AVAIL", kGreenLight},
};

constexpr Rect kPfcBox{287, 842, 80, 122};
constexpr Rect kEmerLightsBox{650, 499, 86, 86};
constexpr Rect kBatteryTestBox{613, 202, 37, 37};
constexpr Rect kCcrResetBox{842, 369, 65, 77};
constexpr Rect kChimeBox{650, 1699, 50, 50};
constexpr Rect kFireHandleBox{1136, 467, 62, 148};
constexpr Rect kFireTestBox{1294, 612, 32, 32};
constexpr Rect kLampTestBox{1399, 1848, 55, 55};

// Left clicks swing a pulled handle to one side, to the centre, to the other side and to the centre again.
enum class HandleTurn { CentreNextRight, Right, CentreNextLeft, Left };
// Must equal the number of HandleTurn values, since the click handler wraps on it: Left is 3, and
// 3 + 1 modulo 4 is 0, the first centre position.
constexpr int kHandleTurns = 4;

// This panel's handle is only a picture; the one that stops the APU is in the 3D cockpit.
HandleTurn apu_fire_handle_pos = HandleTurn::CentreNextRight;
bool apu_fire_handle_pulled = false;
// Exists only so that Keep is called with both handle variables at program start; nothing reads
// the value itself.
[[maybe_unused]] const bool kept = start_values.Keep(apu_fire_handle_pos, apu_fire_handle_pulled);

// Both centre positions give 0, so this also serves as the test for a centred handle.
double HandleAngle() {
  constexpr double kTurnedDegrees = 28;
  if (apu_fire_handle_pos == HandleTurn::Left) return -kTurnedDegrees;
  return apu_fire_handle_pos == HandleTurn::Right ? kTurnedDegrees : 0;
}

// A right click pulls the handle or pushes it back, but only while it is centred; a left click
// turns it, but only while it is pulled. From the start, one right click and four left clicks take
// it out, right, centre, left and centre. Pushing it in at the centre keeps the position, so the
// next turn carries on from there.
void OnApuFireHandle(Point, MouseFlags event) {
  if (event == mouse::kLeftClick && apu_fire_handle_pulled) {
    apu_fire_handle_pos = static_cast<HandleTurn>((static_cast<int>(apu_fire_handle_pos) + 1) % kHandleTurns);
  } else if (event == mouse::kRightClick && HandleAngle() == 0) {
    apu_fire_handle_pulled = !apu_fire_handle_pulled;
  }
  sounds.click_sound_request = ClickCode::Selector;
}

void OnFireTestButton(Point, MouseFlags) { WriteNamed(kFireOhtestButton, 1); }

// The test lasts as long as the button is held. The click box must ask for the release event too,
// or the variable would stay at 1.
void OnLampTestSwitch(Point, MouseFlags event) {
  if (event == mouse::kLeftClick) WriteNamed(kIndicatorLightsTestSwitch, 1);
  if (event == mouse::kLeftRelease) WriteNamed(kIndicatorLightsTestSwitch, 0);
}

void DrawApuFireHandle(Canvas& canvas) {
  const bool lit = fire_protection.fire_test_count > 0;
  const Point centre = kFireHandleBox.Centre();
  DrawRecess(canvas, {1092, 424, 150, 230});
  DrawBracket(canvas, "DISCH", {centre.x, 442}, 120, kLabelSize, LetteringColor());

  // Held in a named variable so that the canvas stays saved until the function ends. The recess
  // and bracket are drawn before it because they must not turn with the handle.
  const auto scope = canvas.Save();
  canvas.Translate(centre);
  // The origin has already been moved to the handle's centre, so the grip turns about its own
  // middle; that is also why its rectangle runs from -29 to 29 and from -72 to 72.
  canvas.Rotate(HandleAngle());
  if (apu_fire_handle_pulled) canvas.Scale(1.12, 1.12);
  const Rect grip{-29, -72, 58, 144};
  // A pulled handle throws its shadow three times as far, 9 and 18 instead of 3 and 6 before
  // scaling, which makes it look raised.
  canvas.FillRoundedRectangle(grip.Moved(Point{3, 6} * (apu_fire_handle_pulled ? 3 : 1)), 16, kShadow);
  canvas.FillRoundedRectangle(grip, 16, Shaded(lit ? kRedLight : kRedGuard.Scaled(0.62), 0.2));
  canvas.RoundedRectangle(grip.Grown(-4), 13, {kHighlight, 3});
  DrawLabel(canvas, "A\nP\nU", {0, 0}, 30);
}

void DrawPfcSwitch(Canvas& canvas) {
  const Point centre = kPfcBox.Centre();
  const bool normal = flight_controls.pfc_switch == PfcSwitch::Normal;
  DrawLettering(canvas, "DISC", centre + Point{-62, -26});
  DrawLettering(canvas, "AUTO", centre + Point{-62, 26});
  DrawToggle(canvas, centre, 20, normal ? Lever::Down : Lever::Up);
  // The guard is drawn smaller than the click box, 50 by 92 inside 80 by 122, so clicks just
  // beside it still count.
  DrawGuard(canvas, kPfcBox.Grown(-15), kRedGuard, flight_controls.pfc_safety_switch);
}

void DrawEmerLightsSwitch(Canvas& canvas) {
  const Point centre = kEmerLightsBox.Centre();
  DrawLettering(canvas, "EMER LIGHTS", centre + Point{0, 64});
  DrawLettering(canvas, "OFF\n\nARMED\n\nON", centre + Point{62, 0}, kSmallLabelSize);
  // The cast relies on EmerLightsLever and Lever numbering their positions alike; changing either
  // order would draw the wrong position.
  DrawToggle(canvas, centre, 18, static_cast<Lever>(EmerLightsLever()));
  DrawGuard(canvas, {centre.x - 25, centre.y - 38, 50, 76}, kRedGuard, lights.emerg_lights_switch_guard);
}

void DrawRoundButtonIn(Canvas& canvas, Rect box, std::string_view label, double label_above) {
  DrawRoundButton(canvas, box.Centre(), box.width / 2);
  DrawLettering(canvas, label, box.Centre() - Point{0, label_above});
}

void DrawFittings(Canvas& canvas) {
  for (const SingleLamp& lamp : kLamps) DrawLamp(canvas, lamp.box, Lamp(lamp.text, lamp.lit(), lamp.color));
  for (const InertButton& button : kInertButtons) {
    // Passing false leaves the lamp test as the only thing that can light these legends.
    DrawLitButton(canvas, Rect::Around(button.centre, kButtonSize / 2), Lamp(button.upper, false, kWhiteLight),
                  Lamp(button.lower, false, button.lower_color), false);
    DrawLettering(canvas, button.label, button.centre - Point{0, 44});
  }
  DrawPfcSwitch(canvas);
  DrawEmerLightsSwitch(canvas);
  DrawApuFireHandle(canvas);
  DrawRoundButtonIn(canvas, kBatteryTestBox, "TEST", 34);
  DrawRoundButtonIn(canvas, kChimeBox, "CABIN\nCHIME", 50);
  DrawRoundButtonIn(canvas, kFireTestBox, "FIRE/OVHT\nTEST", 42);

  const Rect left_reset = Rect::Around(kCcrResetBox.Centre(), 28);
  DrawKey(canvas, left_reset, "L", 22);
  DrawKey(canvas, left_reset.Moved({75, 0}), "R", 22);

  DrawLettering(canvas, "IND LTS\nTEST", kLampTestBox.Centre() - Point{0, 55});
  // The lever follows the state of the test and not the click, so it moves only once the variable
  // written by OnLampTestSwitch has taken effect there.
  DrawToggle(canvas, kLampTestBox.Centre(), 19, lights.ovhd_annun_test_on ? Lever::Up : Lever::Centre);
}

}  // namespace

void AddFittings(Gauge& gauge) {
  using namespace mouse;
  AddPicture(gauge, DrawFittings);
  AddClickBox(gauge, kPfcBox, kEitherClick, flight_controls.pfc_switch);
  AddClickBox(gauge, kEmerLightsBox, kEitherClick, lights.emerg_lights_switch);
  // Appends to the list, because the gauge may already hold the boxes of other layers. These
  // controls need handlers of their own, where the two switches above are worked through their
  // positions.
  gauge.mouse_rects.insert(
      gauge.mouse_rects.end(),
      {
          {kLampTestBox, kLeftClick | kRepeat | kLeftRelease, OnLampTestSwitch},
          {kBatteryTestBox, kEitherClick, [](Point, MouseFlags) { OnOverheadTestButton(OverheadTest::FromPanel); }},
          {kChimeBox, kEitherClick, [](Point, MouseFlags) { OnCabinChimeButton(); }},
          {kFireHandleBox, kEitherClick | kLeftDouble, OnApuFireHandle},
          {kFireTestBox, kLeftClick | kRepeat, OnFireTestButton},
          {kCcrResetBox, kLeftClick, [](Point, MouseFlags) { ResetLatchedControls(); }},
      });
}

}  // namespace k40::deck::overhead
