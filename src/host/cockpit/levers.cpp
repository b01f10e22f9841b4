/*
 * Paints the lever quadrant, a wheel pad, a pedal bar and a block of keys, and turns mouse actions
 * on them into simulator events. Painting reads the aircraft state and named variables afresh, so
 * a dragged lever is drawn where the simulator reports it, not where the mouse is. Drags turn the
 * mouse's height back into a lever position with the same constants the drawing uses, so both
 * sides must change together. Wheel and pedals go through the axes in sim.yoke, which hold their
 * own positions. The handlers keep a reference to the simulator, which must outlive the gauge.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "host/cockpit/flight_control_variables.h"
#include "host/cockpit/gauges.h"
#include "host/simulator.h"
#include "support/artwork/artwork.h"
#include "support/numbers.h"
#include "support/stabiliser_trim.h"
#include "support/text.h"

namespace k40::sim {
namespace {

using namespace artwork;

constexpr Size kSize{474, 620};
// The click is included so that a lever goes to the pointer at once, before the mouse has moved.
constexpr MouseFlags kDragged = mouse::kLeftClick | mouse::kLeftDrag;
constexpr MouseFlags kWheel = mouse::kWheelUp | mouse::kWheelDown;
constexpr Color kHandle{226, 228, 230};

// All levers travel between these two heights.
constexpr double kForwardY = 62;
constexpr double kAftY = 332;
constexpr double kIdleY = 262;
constexpr double kFullReverse = -0.415;  // of the forward travel

constexpr double kSpeedbrakeX = 92;
constexpr PerSide<double> kThrustX{204, 270};
constexpr double kFlapX = 396;

// Parts of the speedbrake lever's travel.
constexpr double kArmDetent = 0.1;
// Travel from 0.05 up to 0.15 is drawn into the ARM detent, and anything below 0.05 goes to DN.
constexpr double kDetentReach = 0.05;

constexpr std::string_view kShortBodyFlaps[] = {"UP", "1", "5", "15", "20", "25", "30"};
constexpr std::string_view kLongBodyFlaps[] = {"UP", "1", "5", "10", "15", "17", "18", "20", "25", "30"};

constexpr Rect kStickPad{22, 392, 176, 176};
constexpr Rect kPedalBar{22, 578, 176, 24};

void Send(Simulator& sim, std::string_view event, double data = 0) { sim.events.PilotControl(event, Round(data)); }

// A key lights while it is held. One that moves a lever of two positions names where the lever stands instead: a
// light would seem to need the aircraft's power, which a lever does not.
struct Button {
  std::string_view name;
  Rect box;
  void (*press)(Simulator&);
  // Read only when `position` is null; with both null the key is drawn plain.
  bool (*lit)(const Controls&) = nullptr;
  MouseFlags mask = mouse::kLeftClick;
  std::string_view (*position)(const Controls&) = nullptr;
};

// The brake and trim keys send their event again while they are held; the other keys send it once
// a click.
constexpr MouseFlags kHeld = mouse::kLeftClick | mouse::kRepeat;

// The lambdas capture nothing, as they must convert to plain function pointers; what they need
// comes in as an argument.
constexpr Button kButtons[] = {
    {"TO/GA", {216, 392, 74, 56}, [](Simulator& sim) { Send(sim, "AUTO_THROTTLE_TO_GA"); }},
    {"A/T\nDISC", {298, 392, 74, 56}, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::AtDropKey, 0); }},
    {"A/P\nDISC", {380, 392, 74, 56}, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::ApOffKey, 0); }},
    {"GEAR",
     {216, 458, 74, 56},
     [](Simulator& sim) { Send(sim, "GEAR_TOGGLE"); },
     nullptr,
     mouse::kLeftClick,
     [](const Controls& controls) -> std::string_view { return controls.gear_down ? "DOWN" : "UP"; }},
    {"BRAKES",
     {298, 458, 74, 56},
     [](Simulator& sim) { Send(sim, "BRAKES"); },
     [](const Controls& controls) { return controls.brakes.left > 0; },
     kHeld},
    {"PARK",
     {380, 458, 74, 56},
     [](Simulator& sim) { Send(sim, "PARKING_BRAKES"); },
     nullptr,
     mouse::kLeftClick,
     [](const Controls& controls) -> std::string_view { return controls.parking_brake ? "SET" : "OFF"; }},
    {"NOSE\nDOWN", {216, 546, 74, 56}, [](Simulator& sim) { Send(sim, "ELEV_TRIM_DN"); }, nullptr, kHeld},
    {"NOSE\nUP", {380, 546, 74, 56}, [](Simulator& sim) { Send(sim, "ELEV_TRIM_UP"); }, nullptr, kHeld},
};

// Travel counts from 0 at the forward end to 1 at the aft end: the ARM detent at 0.1 stands at 62
// + 27 = 89.
double HeightAt(double travel) { return kForwardY + travel * (kAftY - kForwardY); }
// The inverse of HeightAt, clamped because the mouse strips reach past both ends of the travel.
double TravelAt(double y) { return std::clamp((y - kForwardY) / (kAftY - kForwardY), 0.0, 1.0); }

// Idle lies within the travel, so each side has its own scale: forward thrust takes the 200 units
// above idle and reverse the 70 below. A lever of 0.5 stands at 162, and one of -0.2, which is
// 0.48 of full reverse, at about 296. A deeper reverse than kFullReverse stays at the aft end.
double ThrustHeight(double lever) {
  return lever >= 0 ? std::lerp(kIdleY, kForwardY, lever)
                    : std::lerp(kIdleY, kAftY, std::min(lever / kFullReverse, 1.0));
}

// The order matters: a name's index is compared with the flap handle index from the simulator, and
// the length sets the spacing of the detents for both drawing and dragging.
std::span<const std::string_view> FlapNames(Simulator& sim) {
  if (sim.aircraft.Snapshot().variant == 8) return kShortBodyFlaps;
  return kLongBodyFlaps;
}

int FlapLever(Simulator& sim) { return Truncate(sim.variables.Get(kFlapsHandleIndex)); }

void DrawLever(Canvas& canvas, double x, double y, double width, std::string_view name) {
  DrawSlot(canvas, {x - 6, kForwardY - 8, 12, kAftY - kForwardY + 16});
  const Rect handle{x - width / 2, std::round(y) - 14, width, 28};
  canvas.FillRoundedRectangle(handle.Moved({2, 6}), 9, kShadow);
  canvas.FillRoundedRectangle(handle, 9, Shaded(kHandle, 0.22));
  DrawLabel(canvas, name, handle.Centre(), 13, kFrame);
}

// `way` is the side of the slot on which the mark stands.
void DrawMark(Canvas& canvas, double x, double y, int way, std::string_view name) {
  constexpr double kTextSize = 13;
  canvas.Line({x + way * 10, y}, {x + way * 30, y}, {kLettering, 1.5});
  // Labels are placed by their middle, so half the width is added to keep the near edge 35 units
  // from the slot's centre line on either side.
  DrawLabel(canvas, name, {x + way * (35 + LabelWidth(name, kTextSize) / 2), y}, kTextSize);
}

void DrawQuadrant(Canvas& canvas, Simulator& sim, const AircraftState& aircraft) {
  DrawRecess(canvas, {14, 14, 446, 346});
  DrawLabel(canvas, "SPEEDBRAKE", {76, 32}, 14);
  DrawMark(canvas, kSpeedbrakeX, HeightAt(0), -1, "DN");
  DrawMark(canvas, kSpeedbrakeX, HeightAt(kArmDetent), -1, "ARM");
  DrawMark(canvas, kSpeedbrakeX, HeightAt(1), -1, "UP");
  // An armed speedbrake is drawn no further forward than ARM, even if its reported travel is
  // smaller.
  const double speedbrake = std::max(aircraft.controls.speedbrake, aircraft.controls.speedbrake_armed ? kArmDetent : 0);
  DrawLever(canvas, kSpeedbrakeX, HeightAt(speedbrake), 48, "");

  DrawLabel(canvas, "THRUST", {237, 32}, 14);
  DrawMark(canvas, kThrustX.right, kForwardY, 1, "MAX");
  DrawMark(canvas, kThrustX.right, kIdleY, 1, "IDLE");
  DrawMark(canvas, kThrustX.right, kAftY, 1, "REV");
  for (const Side side : kSides) {
    DrawLever(canvas, kThrustX[side], ThrustHeight(aircraft.engines[side].lever), 62, side == Side::Left ? "L" : "R");
  }

  DrawLabel(canvas, "FLAPS", {404, 32}, 14);
  const auto names = FlapNames(sim);
  // A double, so that dividing a detent by it keeps the fraction: detent 3 of the short list
  // stands at 3 / 6, a height of 197.
  const double last = Count(names) - 1;
  for (int detent = 0; detent < Count(names); ++detent)
    DrawMark(canvas, kFlapX, HeightAt(detent / last), 1, names[detent]);
  DrawLever(canvas, kFlapX, HeightAt(FlapLever(sim) / last), 48, "");
}

void DrawAxisPad(Canvas& canvas, Rect pad, Point deflection) {
  constexpr double kMarkerRadius = 9;
  const Point centre = pad.Centre();
  // Shrunk by the marker's radius, so that at full deflection the marker touches the pad's edge
  // without crossing it.
  const Rect reach = pad.Grown(-kMarkerRadius);
  canvas.FillRoundedRectangle(pad, 6, kFrame);
  canvas.Line({pad.x, centre.y}, {pad.Right(), centre.y}, kHighlight);
  canvas.Line({centre.x, pad.y}, {centre.x, pad.Bottom()}, kHighlight);
  const Point marker = centre + Point{deflection.x * reach.width / 2, deflection.y * reach.height / 2};
  canvas.FillEllipse(Rect::Around(marker, kMarkerRadius), Shaded(kHandle));
}

void DrawLevers(Canvas& canvas, Simulator& sim) {
  const AircraftState aircraft = sim.aircraft.Snapshot();
  DrawPlate(canvas, {0, 0, kSize.width, kSize.height}, 3);
  DrawQuadrant(canvas, sim, aircraft);

  DrawLabel(canvas, "WHEEL AND PEDALS", {kStickPad.Centre().x, 377}, 13);
  DrawAxisPad(canvas, kStickPad, {sim.yoke.wheel.position(), sim.yoke.column.position()});
  DrawAxisPad(canvas, kPedalBar, {sim.yoke.pedals.position(), 0});

  for (const Button& button : kButtons) {
    if (button.position) {
      DrawKey(canvas, button.box, "");
      DrawLabel(canvas, button.name, button.box.Centre() - Point{0, 11}, 15);
      DrawLabel(canvas, button.position(aircraft.controls), button.box.Centre() + Point{0, 13}, 12);
    } else if (button.lit) {
      DrawModeKey(canvas, button.box, button.name, button.lit(aircraft.controls));
    } else {
      DrawKey(canvas, button.box, button.name, 15);
    }
  }
  constexpr Rect kTrimWindow{298, 556, 74, 36};
  DrawBracket(canvas, "PITCH TRIM", {335, 532}, 236, 13);
  DrawWindow(canvas, kTrimWindow);
  // In the steps of the engine display's readout, so that the two never disagree.
  const double trim = ShownStabiliserTrim(sim.variables.Get(kElevatorTrimIndication));
  DrawLabel(canvas, Format("%.2f", trim), kTrimWindow.Centre(), 20, kGreenLight);
}

void MoveSpeedbrake(Simulator& sim, double travel) {
  if (travel < kArmDetent + kDetentReach) travel = travel < kDetentReach ? 0 : kArmDetent;
  // The axis runs from minus full scale at DN to plus full scale at UP, so ARM goes out as -0.8 of
  // full scale.
  Send(sim, "AXIS_SPOILER_SET", (2 * travel - 1) * kFullScale);
}

// The lever is counted out from UP, as the axis events do not reach every detent.
void MoveFlaps(Simulator& sim, double travel) {
  // Goes to the nearest detent: 0.6 of the long list's nine steps is 5.4, so detent 5, "17",
  // reached by FLAPS_UP and five FLAPS_INCR.
  const int detent = Round(travel * (Count(FlapNames(sim)) - 1));
  // A drag comes here again and again; without this return, each small movement within a detent
  // would send the flaps to UP and count them out anew.
  if (detent == FlapLever(sim)) return;
  Send(sim, "FLAPS_UP");
  for (int step = 0; step < detent; ++step) Send(sim, "FLAPS_INCR");
}

// Reverse lies behind a gate at idle, and is locked out in the air.
void MoveThrust(Simulator& sim, std::string_view event, double y) {
  // Between idle at 262 and the gate at 276 the clamp below leaves the lever at 0, so a drag
  // slightly past idle does not select reverse.
  constexpr double kGateY = kIdleY + 14;
  double lever = std::clamp((kIdleY - y) / (kIdleY - kForwardY), 0.0, 1.0);
  if (y > kGateY && sim.aircraft.Snapshot().motion.on_ground) {
    // Reverse is measured from the gate and not from idle, so it starts at 0: a height of 304 is
    // halfway to 332 and gives -0.2075. In the air the clamped 0 stands.
    lever = kFullReverse * std::min((y - kGateY) / (kAftY - kGateY), 1.0);
  }
  Send(sim, event, lever * kFullScale);
}

// A strip as tall as the levers' travel. The wheel sends `forward` and `aft`.
MouseRect LeverStrip(Simulator& sim, double left, double right, std::function<void(double y)> drag,
                     std::string_view forward, std::string_view aft) {
  constexpr double kTop = kForwardY - 18;
  // The handler outlives this call, so it copies `drag` and the event names; the names must point
  // at lasting text, such as literals. The point it gets counts from the strip's own top, hence
  // the kTop added back.
  return {Rect::Between({left, kTop}, {right, kAftY + 22}), kDragged | kWheel, [=, &sim](Point at, MouseFlags event) {
            event& kWheel ? Send(sim, event == mouse::kWheelUp ? forward : aft) : drag(kTop + at.y);
          }};
}

// Where the handle stands that a strip moves: one lever, or the two together.
double HandleOf(Simulator& sim, std::optional<Side> side) {
  const AircraftState aircraft = sim.aircraft.Snapshot();
  if (side) return aircraft.engines[*side].lever;
  return (aircraft.engines.left.lever + aircraft.engines.right.lever) / 2;
}

// The hand takes the lever where it stands, wherever the autothrottle has put it: the lever reports that position as
// it starts to move, and then where it goes, as a lever on the pedestal would.
MouseRect ThrustStrip(Simulator& sim, double left, double right, std::string_view event, std::optional<Side> side) {
  const auto drag = [&sim, event](double y) { MoveThrust(sim, event, y); };
  MouseRect strip = LeverStrip(sim, left, right, drag, "THROTTLE_INCR", "THROTTLE_DECR");
  // `moved` copies the strip's handler before this one replaces it, so calling it reaches the
  // plain lever handling and not this lambda again.
  strip.handler = [&sim, event, side, moved = strip.handler](Point at, MouseFlags flags) {
    // Matches the click alone, so drags and wheel turns do not report the old position again.
    if (flags == mouse::kLeftClick) Send(sim, event, HandleOf(sim, side) * kFullScale);
    moved(at, flags);
  };
  return strip;
}

// The axes spring back when they are let go.
MouseRect AxisPad(Rect pad, ControlAxis& across, ControlAxis* along) {
  return {pad, kDragged | mouse::kLeftRelease, [pad, &across, along](Point at, MouseFlags event) {
            // The middle of the pad makes both axes 0: 2 * 88 / 176 - 1.
            if (event == mouse::kLeftRelease) at = {pad.width / 2, pad.height / 2};
            // MoveTo limits the result to 1 either way, so a point beyond the pad's edge counts as
            // full deflection.
            across.MoveTo(2 * at.x / pad.width - 1);
            if (along) along->MoveTo(2 * at.y / pad.height - 1);
          }};
}

}  // namespace

Gauge LeversGauge(Simulator& sim) {
  Gauge gauge{.name = "LEVERS", .size = kSize, .elements = {{.paint = [&sim](Canvas& c) { DrawLevers(c, sim); }}}};
  // The thrust strips divide the two handles between them: the left handle covers 173 to 235, so
  // its outer part up to 190 moves that lever alone and the rest moves both. The right one mirrors
  // this.
  gauge.mouse_rects = {
      LeverStrip(
          sim, 24, 124, [&sim](double y) { MoveSpeedbrake(sim, TravelAt(y)); }, "SPOILERS_ARM_OFF", "SPOILERS_ARM_ON"),
      LeverStrip(
          sim, 364, 456, [&sim](double y) { MoveFlaps(sim, TravelAt(y)); }, "FLAPS_DECR", "FLAPS_INCR"),
      ThrustStrip(sim, 160, 190, "THROTTLE1_SET", Side::Left),
      ThrustStrip(sim, 190, 284, "THROTTLE_SET", std::nullopt),
      ThrustStrip(sim, 284, 314, "THROTTLE2_SET", Side::Right),
      AxisPad(kStickPad, sim.yoke.wheel, &sim.yoke.column),
      AxisPad(kPedalBar, sim.yoke.pedals, nullptr),
  };
  for (const Button& button : kButtons) {
    // `button` refers to an element of the static table, so the reference held by the handler
    // stays good after the loop.
    gauge.mouse_rects.push_back({button.box, button.mask, [&](Point, MouseFlags) { button.press(sim); }});
  }
  return gauge;
}

}  // namespace k40::sim
