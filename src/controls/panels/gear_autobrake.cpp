// The landing gear lever and the autobrake selector.
#include <algorithm>

#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state.h"
#include "interface/flight_controls.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

using namespace artwork;

constexpr Size kSize{174, 292};
constexpr double kLabelSize = 8;

constexpr Rect kGearLever{8, 45, 60, 160};
constexpr Rect kAutobrakeSelector{63, 226, 56, 52};

constexpr int kRto = static_cast<int>(Autobrake::Rto);
constexpr int kMaxAuto = static_cast<int>(Autobrake::MaxAuto);
// One entry for each position from RTO to MAX AUTO, in the order of the enum. The drawing
// subtracts kRto to get the index, so the table starts at 0 whatever number RTO has.
constexpr Detent kAutobrakePositions[] = {{-125, "RTO"}, {-90, "OFF"}, {-52, "DISARM"}, {-15, "1"},
                                          {15, "2"},     {45, "3"},    {75, "4"},       {110, "MAX\nAUTO"}};

// The 3D cockpit and a panel state can hold any number.
int AutobrakePosition() { return std::clamp(static_cast<int>(landing_gear.autobrake_switch), kRto, kMaxAuto); }

void OnAutobrakeSelector(Click click) {
  // The step starts from the clamped position, so a stored number beyond MAX AUTO counts as MAX
  // AUTO and a step down lands on the setting just below it. The second clamp holds the knob at
  // its ends.
  const int position = std::clamp(AutobrakePosition() + StepOf(click), kRto, kMaxAuto);
  landing_gear.autobrake_switch = static_cast<Autobrake>(position);
  // State and variable get the same number, so neither is left with the old position.
  WriteNamed(kAutoBrakeSwitch, position);
  sounds.click_sound_request = ClickCode::Selector;
}

// The handle is a little wheel, seen from its tread.
void DrawGearLever(Canvas& canvas) {
  const Point pivot{38, 116};
  // A reading of 0 puts the handle at y 116 - 50 = 66, towards UP; any other reading puts it at
  // 166, towards DOWN.
  const Point handle = pivot + Point{0, ReadToken(Token::GearLever) == 0 ? -50 : 50};
  DrawLabel(canvas, "UP", {pivot.x, 26}, 10);
  DrawLabel(canvas, "DOWN", {pivot.x, 204}, 10);
  DrawRecess(canvas, {16, 36, 44, 158});
  DrawSlot(canvas, {pivot.x - 7, pivot.y - 62, 14, 124});
  DrawStem(canvas, pivot, handle, 9);

  const Rect wheel{handle.x - 15, handle.y - 21, 30, 42};
  // The shadow is the same shape moved by (2, 4) and has to be drawn first, or it would cover the
  // wheel.
  canvas.FillRoundedRectangle(wheel.Moved({2, 4}), 11, kShadow);
  canvas.FillRoundedRectangle(wheel, 11, Shaded(kLettering.Scaled(0.86), 0.2));
  for (const double x : {-7, 0, 7}) canvas.Line(handle + Point{x, -18}, handle + Point{x, 18}, {kShadow, 1.2});
}

void DrawPanel(Canvas& canvas) {
  DrawPlate(canvas, FaceOf(kSize), kPanelScrewRadius);
  DrawGearLever(canvas);
  DrawLabel(canvas, "RETRACT\n270K - .82M", {116, 28}, kLabelSize);
  DrawLabel(canvas, "EXTEND\n270K - .82M", {116, 178}, kLabelSize);

  DrawLabel(canvas, "LOCK\nOVRD", {87, 85}, kLabelSize);
  DrawRoundButton(canvas, {87, 110}, 12);
  DrawLabel(canvas, "ALTN GEAR", {138, 64}, kLabelSize);
  DrawLabel(canvas, "NORM", {138, 76}, kLabelSize);
  DrawToggle(canvas, {138, 112}, 9, Lever::Up);
  // Drawn after the toggle, which it encloses: it spans x 126 to 150 and y 88 to 134 round the
  // toggle's centre at (138, 112).
  DrawGuard(canvas, {126, 88, 24, 46}, kRedGuard, false);
  DrawLabel(canvas, "DOWN", {138, 146}, kLabelSize);

  const Point knob = kAutobrakeSelector.Centre();
  DrawLabel(canvas, "AUTOBRAKE", {knob.x, 282}, 9);
  DrawDetents(canvas, knob, 21, kAutobrakePositions, kLabelSize);
  DrawSelector(canvas, knob, 21, kAutobrakePositions[AutobrakePosition() - kRto].angle);
}

}  // namespace

Gauge GearAutobrakeGauge() {
  Gauge gauge = PanelGauge("GEAR_AUTOBRAKE", kSize, DrawPanel);
  // A click on the lever only sends the event. The picture reads the lever's position from the
  // simulator, so the handle moves once the simulator reports the change.
  gauge.mouse_rects = {
      WithCursor(Cursor::DownArrow, PushBox(kGearLever, [] { SendKeyEvent(KeyEvent::FlipGearLever); })),
      WithCursor(Cursor::UpArrow, TurnBox(kAutobrakeSelector, OnAutobrakeSelector)),
  };
  return gauge;
}

}  // namespace k40::deck
