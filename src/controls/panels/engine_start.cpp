// The pedestal: the engine start knob, the fuel control switches, and buttons that show other panels.
#include <algorithm>

#include "controls/actions/overhead.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/panels/windows.h"
#include "controls/state.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"

namespace k40::deck {
namespace {

using namespace artwork;

constexpr Size kSize{152, 455};
constexpr double kLabelSize = 8;
constexpr double kTitleSize = 9;

constexpr Rect kStartKnob{59, 276, 55, 55};
// In the order of StartKnob's values -1, 0 and 1; the drawing adds one to get the index.
constexpr Detent kStartPositions[] = {{-50, "L\nSTART"}, {0, "NORM"}, {50, "R\nSTART"}};

// Without `offers_hide` the key reads SHOW even while its window is open, though a press still
// toggles the window.
constexpr struct {
  Rect box;
  const char* name;
  PanelWindow window;
  bool offers_hide;
} kShowButtons[] = {
    {{27, 45, 45, 45}, "OVHD", PanelWindow::Overhead, true},
    {{91, 45, 45, 45}, "FMC", PanelWindow::Lower, true},
    {{25, 110, 45, 45}, "EFB", PanelWindow::FlightBag, false},
    {{91, 110, 45, 45}, "TCP", PanelWindow::TuningPanel, false},
};

// What differs between the two engines' switches. The box is the mouse area; the picture is laid
// out from the pivot alone.
struct FuelSwitch {
  Rect box;
  Point pivot;
  const char* name;
  Token cranking;
  KeyEvent flip_starter;
  KeyEvent open;
  KeyEvent shut;
};

// The boxes overlap; the right one comes later and takes the click.
constexpr PerSide<FuelSwitch> kFuelSwitches{
    {{23, 348, 110, 160},
     {42, 397},
     "L",
     Token::Cranking1,
     KeyEvent::FlipCrank1,
     KeyEvent::FuelOpen1,
     KeyEvent::FuelShut1},
    {{104, 348, 110, 160},
     {122, 397},
     "R",
     Token::Cranking2,
     KeyEvent::FlipCrank2,
     KeyEvent::FuelOpen2,
     KeyEvent::FuelShut2},
};

void OnEngStartKnob(Click click) {
  const StartKnob from = engine_start.eng_start_knob;
  // The clamp holds the knob at its ends. A move is one step, so it has NORM at one end, and the
  // other end tells which engine is meant.
  const auto to = static_cast<StartKnob>(std::clamp(static_cast<int>(from) + StepOf(click), -1, 1));
  // A click against the end stop must leave here, or the action below would toggle a selector
  // although the knob has not moved.
  if (to == from) return;
  engine_start.eng_start_knob = to;

  // The overhead selector may have sprung back meanwhile, and its action only toggles: start from the other position.
  const Side engine = from == StartKnob::LeftStart || to == StartKnob::LeftStart ? Side::Left : Side::Right;
  // From NORM to L START the left selector is set to Norm, and the toggle takes it to Start; on
  // the way back it is set to Start and ends at Norm. The assignment has to come before the call.
  engine_controls[engine].start_selector = to == StartKnob::Norm ? StartSelector::Start : StartSelector::Norm;
  OnEngStartSelector(engine);
}

void OnFuelControlSwitch(Side engine) {
  const FuelSwitch& fuel = kFuelSwitches[engine];
  EngineControls& controls = engine_controls[engine];
  // The stored position decides the direction: Run shuts the fuel off, and anything else opens it.
  if (controls.thrott == FuelControl::Run) {
    // The starter event is a flip, so it is sent only while the engine is cranking; otherwise it
    // would switch the starter on.
    if (ReadFlag(fuel.cranking)) SendKeyEvent(fuel.flip_starter);
    SendKeyEvent(fuel.shut);
    controls.thrott = FuelControl::Cutoff;
    return;
  }
  SendKeyEvent(fuel.open);
  controls.run_request = true;
  controls.thrott = FuelControl::Run;
  if (engine == Side::Right) sounds.click_sound_request = ClickCode::FuelRun;
}

void DrawFuelSwitch(Canvas& canvas, Side engine) {
  const FuelSwitch& fuel = kFuelSwitches[engine];
  // Y grows downwards. From the pivot at 397 the handle goes to 417 for cutoff and 377 for run,
  // level with the labels of those names.
  const Point handle = fuel.pivot + Point{0, engine_controls[engine].thrott == FuelControl::Cutoff ? 20 : -20};
  DrawRecess(canvas, {fuel.pivot.x - 19, fuel.pivot.y - 39, 38, 78});
  DrawSlot(canvas, {fuel.pivot.x - 5, fuel.pivot.y - 24, 10, 48});
  DrawStem(canvas, fuel.pivot, handle, 6);
  DrawKnob(canvas, handle, 15, fuel.name);
}

void DrawPedestal(Canvas& canvas) {
  canvas.FillRectangle(FaceOf(kSize), kFrame);
  DrawPlate(canvas, {0, 0, 152, 222}, kPanelScrewRadius);
  DrawLabel(canvas, "PANELS", {81, 18}, kTitleSize);
  for (const auto& button : kShowButtons) {
    DrawLabel(canvas, button.name, {button.box.Centre().x, button.box.y - 6}, kLabelSize);
    DrawKey(canvas, button.box, button.offers_hide && IsPanelWindowOpen(button.window) ? "HIDE" : "SHOW", 10);
  }
  DrawLabel(canvas, "PNL LTS", {81, 172}, kLabelSize);
  DrawRoundButton(canvas, {81, 194}, 14);

  // The upper plate ends at 222 and this one starts at 223, so one line of the dark fill shows
  // between them; 223 + 232 reaches the full height of 455.
  DrawPlate(canvas, {0, 223, 152, 232}, kPanelScrewRadius);
  const Point knob = kStartKnob.Centre();
  DrawLabel(canvas, "ENGINE START", {knob.x, 241}, kTitleSize);
  DrawDetents(canvas, knob, 26, kStartPositions, kLabelSize);
  DrawSelector(canvas, knob, 26, kStartPositions[static_cast<int>(engine_start.eng_start_knob) + 1].angle);

  DrawBracket(canvas, "FUEL CONTROL", {82, 346}, 118, kTitleSize);
  DrawLabel(canvas, "RUN", {82, 377}, kLabelSize);
  DrawLabel(canvas, "CUTOFF", {82, 417}, kLabelSize);
  for (const Side engine : kSides) DrawFuelSwitch(canvas, engine);
}

}  // namespace

Gauge EngStartGauge() {
  Gauge gauge = PanelGauge("ENG_START", kSize, DrawPedestal);
  gauge.mouse_rects.push_back(TurnBox(kStartKnob, OnEngStartKnob));
  for (const auto& button : kShowButtons) {
    gauge.mouse_rects.push_back(PushBox(button.box, std::bind_front(TogglePanelWindow, button.window)));
  }
  for (const Side engine : kSides) {
    // The left box runs to x 133 and the right one starts at 104, so kSides has to give the right
    // side last for the right switch to win the strip they share.
    gauge.mouse_rects.push_back(PushBox(kFuelSwitches[engine].box, std::bind_front(OnFuelControlSwitch, engine)));
  }
  return gauge;
}

}  // namespace k40::deck
