// The keys, knobs and switches of the mode control panel. They only ask: the autoflight decides.
#include "fbw/autoflight/state.h"
#include "fbw/mcp_panel/layers.h"
#include "fbw/readers.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"
#include "platform/key_events.h"
#include "support/artwork/artwork.h"
#include "support/panel_gauge.h"

namespace k40::fbw {
namespace {

using namespace artwork;

constexpr double kLabelSize = 9;

// Each instance takes no arguments, so it is a plain function that fits the bare function pointers
// in ModeKey and can be handed to PushBox as it is.
template <VertMode mode>
void Request() {
  WriteNamed(kVerticalModeRequest, static_cast<int>(mode));
}

template <LatMode mode>
void Request() {
  WriteNamed(kLateralModeRequest, static_cast<int>(mode));
}

// Zero turns to one and any other value to zero, so a variable that stands at 2 is switched off by
// the first press.
void Flip(const NamedVariable& variable) { WriteNamed(variable, ReadNamed(variable) == 0); }

// Pulled down, the bar lets the autopilot go before the host's next frame, as the main panel's does.
void FlipDisengageBar() {
  Flip(kApDisengageBar);
  // Flip has already written the new value, so this reads where the bar stands now: the event goes
  // out when the bar is pulled down and not when it is raised.
  if (ReadNamed(kApDisengageBar) != 0) SendKeyEvent(KeyEvent::DisengageBarPulled);
}

// Mode keys

bool IsSelected(LatMode mode) { return autoflight.lat_mode == mode || autoflight.lat_armed == mode; }
// An armed mode counts as well as an active one, so LOC and APP light as soon as their mode is
// armed, while FLCH and the altitude HOLD wait until theirs is flown.
bool IsSelected(VertMode mode) { return autoflight.vert_mode == mode || autoflight.vert_armed == mode; }
bool HoldsSpeed() { return autoflight.at_mode_int == AtMode::Spd; }
// The key that this lights asks for HdgHold whichever reference is selected, but it has to light
// for a track hold too.
bool HoldsHeading() { return autoflight.lat_mode == LatMode::HdgHold || autoflight.lat_mode == LatMode::TrkHold; }
bool HoldsClimb() { return autoflight.vert_mode == VertMode::VerticalSpeed || autoflight.vert_mode == VertMode::Fpa; }

struct ModeKey {
  Point corner;
  NamedVariable name;
  void (*press)();
  // Null for a key without a light of its own, such as LNAV and VNAV; McpLights then makes no
  // element for it.
  bool (*lit)() = nullptr;

  constexpr Rect Box() const { return {corner.x, corner.y, 35, 25}; }
  // Centred across the key: 9 units on either side of 17 make up the box's 35. It ends 9 below the
  // top, which leaves the lower part to the name.
  constexpr Rect Bar() const { return {corner.x + 9, corner.y + 4, 17, 5}; }
};

// A/T is the one toggle: from Spd it goes to Off, and from any other mode, not only from Off, to
// Spd. The other keys write the same request at each press, whether or not their mode is already
// flown.
constexpr ModeKey kModeKeys[] = {
    {{20, 40}, "A/P", [] { WriteNamed(kLeftApButton, 1); }, [] { return autoflight.ap_engaged; }},
    {{98, 156}, "A/T", [] { SetAtMode(HoldsSpeed() ? AtMode::Off : AtMode::Spd); }, HoldsSpeed},
    {{256, 76}, "LNAV", Request<LatMode::Lnav>},
    {{256, 116}, "VNAV", Request<VertMode::VnavSpd>},
    {{256, 156}, "FLCH", Request<VertMode::FlchSpd>, [] { return autoflight.vert_mode == VertMode::FlchSpd; }},
    {{411, 156}, "HOLD", Request<LatMode::HdgHold>, HoldsHeading},
    {{622, 156}, "VS/FPA", Request<VertMode::VerticalSpeed>, HoldsClimb},
    {{705, 156}, "HOLD", Request<VertMode::Alt>, [] { return autoflight.vert_mode == VertMode::Alt; }},
    {{773, 116}, "LOC", Request<LatMode::Loc>, [] { return IsSelected(LatMode::Loc); }},
    {{773, 156}, "APP", Request<VertMode::GlideSlope>, [] { return IsSelected(VertMode::GlideSlope); }},
};
constexpr Rect kClimbContinuousKey{98, 116, 35, 25};

void DrawModeKeyCap(Canvas& canvas, const ModeKey& key) {
  const Rect box = key.Box();
  DrawKey(canvas, box, "");
  DrawLightBar(canvas, key.Bar(), false);
  // A long name is shrunk to the key's width: a LabelWidth of 5 gives 35 / 5 = 7, while up to
  // about 3.9 the name keeps the full size of 9. The 4 units down clear the light bar.
  DrawLabel(canvas, key.name, box.Centre() + Point{0, 4}, std::min(kLabelSize, box.width / LabelWidth(key.name, 1.05)));
}

// Selectors; `way` is 1 or -1.

void TurnSpeed(int way) { SendKeyEvent(KeyEvent::DialSpeed, Truncate(ReadAutopilotAirspeedLock() + way)); }

void TurnHeading(int way) {
  const double heading = ReadAutopilotHeadingLock() + way;
  // The dial wraps at north: from 359 a step up makes 360, sent as 0, and from 0 a step down makes
  // -1, sent as 359.
  SendKeyEvent(KeyEvent::DialHeading, heading == 360 ? 0 : heading == -1 ? 359 : Truncate(heading));
}

void TurnWheel(int way) {
  // The selected reference decides, not the mode being flown. With V/S the host is sent an event
  // to step its climb rate; with FPA the target kept in `mcp` moves by 0.1 and no event goes out.
  if (!mcp.fpa_select) return SendKeyEvent(way > 0 ? KeyEvent::DialClimbRateUp : KeyEvent::DialClimbRateDown);
  mcp.fpa_tgt += 0.1 * way;
}

void TurnAltitude(int way) { SendKeyEvent(way > 0 ? KeyEvent::DialAltitudeUp : KeyEvent::DialAltitudeDown); }

struct Selector {
  Rect decrease;
  Rect increase;
  void (*turn)(int way);

  // Runs from the corner of `decrease` to the far edges of `increase`, so `decrease` must be the
  // left or the upper half. The speed knob's halves give 155 to 215 across and 110 to 150 down,
  // with the centre at 185, 130.
  constexpr Rect Box() const { return Rect::Between(decrease.Corner(), {increase.Right(), increase.Bottom()}); }
};
constexpr Selector kSpeedKnob{{155, 110, 30, 40}, {185, 110, 30, 40}, TurnSpeed};
// The halves leave a gap from 414 to 438, in which the select button lies from 416 to 436, so no
// click falls on both.
constexpr Selector kHeadingKnob{{394, 90, 20, 40}, {438, 90, 20, 40}, TurnHeading};
// Here the upper half decreases, in step with the DOWN label beside it at 98 and the UP label at
// 146.
constexpr Selector kClimbWheel{{570, 90, 30, 40}, {570, 130, 30, 40}, TurnWheel};
constexpr Selector kAltitudeKnob{{685, 100, 20, 35}, {720, 100, 20, 35}, TurnAltitude};
constexpr Rect kHeadingSelectButton{416, 104, 20, 20};

void DrawSelectorKnob(Canvas& canvas, Point centre, double radius) {
  DrawKnob(canvas, centre, radius);
  // The marks stand 7 outside the rim: for the speed knob, of radius 21 about 185, at 157 and 213,
  // each within the half that turns that way.
  for (const int way : {-1, 1}) DrawPlusOrMinus(canvas, centre + Point{way * (radius + 7), 0}, 3, way);
}

struct ReferenceButton {
  Rect box;
  const char* before;
  const char* after;
  void (*press)();
};
constexpr ReferenceButton kReferenceButtons[] = {
    {{410, 5, 20, 20}, "HDG", "TRK", [] { SetTrackSelect(!mcp.hdg_trk_select); }},
    {{572, 5, 20, 20}, "V/S", "FPA", [] { mcp.fpa_select = !mcp.fpa_select; }},
};

// Switches

constexpr Rect kArmSwitches{68, 33, 50, 40};
constexpr Rect kFlightDirectorSwitch{25, 127, 28, 47};
constexpr Rect kDisengageBar{300, 157, 81, 39};

// Its lever lies down, unless the picture of the raised one is shown over it.
struct ToggleSwitch {
  Rect box;
  bool (*on)();
};
// The A/T ARM switch has two levers joined by a bar, so each lever's picture carries its half of the bar.
constexpr ToggleSwitch kArmLevers[] = {
    {{69, 33, 25, 42}, [] { return ReadNamed(kAtArmedLeft) == 1; }},
    {{94, 33, 24, 42}, [] { return ReadNamed(kAtArmedRight) == 1; }},
};
constexpr ToggleSwitch kFlightDirectorLever{{26, 129, 26, 43}, IsFlightDirectorOn};
constexpr double kNutRadius = 9.5;

void DrawSwitch(Canvas& canvas, Rect box, Lever lever) {
  DrawRecess(canvas, box);
  DrawToggle(canvas, box.Centre(), kNutRadius, lever);
}

void DrawArmLevers(Canvas& canvas, Lever lever) {
  for (const ToggleSwitch& arm : kArmLevers) DrawSwitch(canvas, arm.box, lever);
  // The bar goes last because it crosses both recesses; drawn earlier, the second switch would
  // paint over its half.
  DrawGangBar(canvas, kArmLevers[0].box.Centre(), kArmLevers[1].box.Centre(), kNutRadius, lever);
}

void FlipArmSwitches() {
  // The left switch decides for both, so a click always leaves them alike: left off and right on
  // become both on, left on and right off both off.
  const bool arm = ReadNamed(kAtArmedLeft) != 1;
  WriteNamed(kAtArmedLeft, arm);
  WriteNamed(kAtArmedRight, arm);
}

// The face

constexpr Rect kPlateBox{0, 0, 850, 202};
constexpr Rect kWindows[] = {{140, 33, 94, 46}, {376, 33, 94, 46}, {528, 33, 106, 30}, {680, 33, 80, 46}};

struct Label {
  const char* text;
  Point centre;
};
constexpr Label kLabels[] = {
    {"A/T ARM", {93, 14}},  {"L", {81, 26}},    {"R", {106, 26}},        {"OFF", {93, 83}},
    {"F/D\nON", {39, 116}}, {"OFF", {39, 180}}, {"SPEED", {187, 20}},    {"A/P\nDISENGAGE", {340, 143}},
    {"DOWN", {618, 98}},    {"UP", {610, 146}}, {"ALTITUDE", {720, 20}},
};

void DrawKnobs(Canvas& canvas) {
  DrawSelectorKnob(canvas, kSpeedKnob.Box().Centre(), 21);
  // Centred on the select button at 426, 114 and not on the knob's halves, whose centre lies 4
  // higher, so that the button drawn next sits in the middle of the knob.
  DrawSelectorKnob(canvas, kHeadingSelectButton.Centre(), 25);
  DrawRoundButton(canvas, kHeadingSelectButton.Centre(), 12, "SEL");
  DrawThumbwheel(canvas, kClimbWheel.Box());
  DrawSelectorKnob(canvas, kAltitudeKnob.Box().Centre(), 21);
  for (const ReferenceButton& button : kReferenceButtons) {
    DrawRoundButton(canvas, button.box.Centre(), 9);
    DrawLabel(canvas, button.before, button.box.Centre() - Point{24, 0}, kLabelSize);
    DrawLabel(canvas, button.after, button.box.Centre() + Point{24, 0}, kLabelSize);
  }
}

}  // namespace

// Paints the keys unlit and the levers down; the elements of McpLights are laid over this for
// whatever is lit or raised. The background comes first and fills the strip beyond the plate as
// well.
void DrawMcpFace(Canvas& canvas) {
  canvas.FillRectangle(FaceOf(kMcpSize), Color{});
  DrawPlate(canvas, kPlateBox, 4);
  for (const double x : {245, 499, 668}) DrawSeam(canvas, {x, 10}, {x, 192});
  for (const Rect& window : kWindows) DrawWindow(canvas, window);
  for (const Label& label : kLabels) DrawLabel(canvas, label.text, label.centre, kLabelSize);
  for (const ModeKey& key : kModeKeys) DrawModeKeyCap(canvas, key);
  DrawArmLevers(canvas, Lever::Down);
  DrawSwitch(canvas, kFlightDirectorLever.box, Lever::Down);
  DrawKey(canvas, kClimbContinuousKey, "CLB\nCON");
  DrawKnobs(canvas);
  // The bar has no element among the lights, so its position is painted here, from the variable as
  // it stands when the face is drawn.
  DrawDisengageBar(canvas, kDisengageBar.Grown(-4), ReadNamed(kApDisengageBar) != 0);
}

std::vector<McpElement> McpLights() {
  std::vector<McpElement> lights;
  for (const ModeKey& key : kModeKeys) {
    // `key` refers into a constant array that lasts as long as the program, so the painter may
    // keep the reference after the loop. If the loop variable were a copy, the reference would
    // dangle.
    const auto paint = [&key](Canvas& canvas) { DrawLightBar(canvas, key.Bar(), true); };
    if (key.lit) lights.push_back({{.box = key.Bar(), .paint = paint}, key.lit});
  }
  for (const ToggleSwitch& arm : kArmLevers) {
    const auto paint = [&arm](Canvas& canvas) {
      const auto scope = canvas.Save();
      // The painter draws both levers raised and the whole bar, and the clip keeps one lever's
      // share. The two boxes meet at 94 without overlapping, so one switch armed alone shows its
      // own half and both together make an unbroken bar.
      canvas.Clip(arm.box);
      DrawArmLevers(canvas, Lever::Up);
    };
    lights.push_back({{.box = arm.box, .paint = paint}, arm.on});
  }
  const auto raised = [](Canvas& canvas) { DrawSwitch(canvas, kFlightDirectorLever.box, Lever::Up); };
  lights.push_back({{.box = kFlightDirectorLever.box, .paint = raised}, kFlightDirectorLever.on});
  return lights;
}

std::vector<MouseRect> McpMouseRects() {
  std::vector<MouseRect> rects = {
      PushBox(kDisengageBar, FlipDisengageBar),
      PushBox(kFlightDirectorSwitch, [] { Flip(kFlightDirectors.left); }),
      PushBox(kArmSwitches, FlipArmSwitches),
      PushBox(kClimbContinuousKey, [] { WriteNamed(kClbConButton, 1); }),
      PushBox(kHeadingSelectButton, Request<LatMode::HdgSel>),
  };
  for (const ModeKey& key : kModeKeys) rects.push_back(PushBox(key.Box(), key.press));
  for (const ReferenceButton& button : kReferenceButtons) rects.push_back(PushBox(button.box, button.press));
  // The list is a temporary that ends with the loop, so the handlers below must capture the
  // selector by value.
  for (const Selector& selector : {kSpeedKnob, kHeadingKnob, kClimbWheel, kAltitudeKnob}) {
    rects.push_back(WithCursor(Cursor::DownArrow, PushBox(selector.decrease, [selector] { selector.turn(-1); })));
    rects.push_back(WithCursor(Cursor::UpArrow, PushBox(selector.increase, [selector] { selector.turn(1); })));
  }
  return rects;
}

}  // namespace k40::fbw
