/*
 * Turns key presses into what a pilot does. A press found in kCommands acts at once and is then
 * forgotten; another key is remembered, and BeforeTick, meant to run once a tick, reads the
 * remembered keys to repeat events and to move the yoke's axes. Steering therefore goes by the
 * number of ticks a key is down, not by the keyboard's repeat rate.
 */
#include "host/window/flight_keys.h"

#include "support/units.h"

namespace k40::sim {
namespace {

// Of an axis's travel from the centre, in a tick.
constexpr double kDeflectStep = 0.9 / kTicksPerSecond;
// At 18 ticks a second an axis goes out by 0.05 a tick, 20 ticks to full travel, and comes back by
// a sixth, 6 ticks to the centre.
constexpr double kSpringBackStep = 3.0 / kTicksPerSecond;

constexpr bool kShift = true;

struct KeyCommand {
  SDL_Keycode key;
  bool shift;
  void (*act)(Simulator&);
};

void Send(Simulator& sim, std::string_view event, int data = 0) { sim.events.PilotControl(event, data); }

// Any extension counts as out, so a half-extended speedbrake is retracted first. The axis event
// runs from -kFullScale, retracted, to kFullScale.
void ToggleSpeedbrake(Simulator& sim) {
  const bool out = sim.aircraft.Snapshot().controls.speedbrake > 0;
  Send(sim, "AXIS_SPOILER_SET", Round(out ? -kFullScale : kFullScale));
}

// Shift must match exactly. Plain B is not in this table, so it falls through to the held keys and
// brakes for as long as it is down.
constexpr KeyCommand kCommands[] = {
    {SDLK_F1, !kShift, [](Simulator& sim) { Send(sim, "THROTTLE_CUT"); }},
    {SDLK_F4, !kShift, [](Simulator& sim) { Send(sim, "THROTTLE_FULL"); }},
    {SDLK_F5, !kShift, [](Simulator& sim) { Send(sim, "FLAPS_UP"); }},
    {SDLK_F6, !kShift, [](Simulator& sim) { Send(sim, "FLAPS_DECR"); }},
    {SDLK_F7, !kShift, [](Simulator& sim) { Send(sim, "FLAPS_INCR"); }},
    {SDLK_F8, !kShift, [](Simulator& sim) { Send(sim, "FLAPS_DOWN"); }},
    {SDLK_s, !kShift, ToggleSpeedbrake},
    {SDLK_s, kShift, [](Simulator& sim) { Send(sim, "SPOILERS_ARM_TOGGLE"); }},
    {SDLK_g, !kShift, [](Simulator& sim) { Send(sim, "GEAR_TOGGLE"); }},
    {SDLK_b, kShift, [](Simulator& sim) { Send(sim, "PARKING_BRAKES"); }},
    {SDLK_l, !kShift, [](Simulator& sim) { Send(sim, "LANDING_LIGHTS_TOGGLE"); }},
    {SDLK_t, !kShift, [](Simulator& sim) { Send(sim, "AUTO_THROTTLE_TO_GA"); }},
    {SDLK_t, kShift, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::AtDropKey, 0); }},
    {SDLK_z, !kShift, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::ApOffKey, 0); }},
    {SDLK_EQUALS, !kShift, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::TimeFaster, 0); }},
    {SDLK_MINUS, !kShift, [](Simulator& sim) { sim.events.PilotKey(KeyEvent::TimeSlower, 0); }},
};

// Sent each tick while the key is down.
constexpr std::pair<SDL_Keycode, std::string_view> kRepeatedEvents[] = {
    {SDLK_F2, "THROTTLE_DECR"},  {SDLK_F3, "THROTTLE_INCR"}, {SDLK_b, "BRAKES"},
    {SDLK_HOME, "ELEV_TRIM_DN"}, {SDLK_END, "ELEV_TRIM_UP"},
};

constexpr KeyHelp kHelp[] = {
    {"Arrows", "column and wheel"},
    {"A, D", "rudder and nose wheel"},
    {"Home, End", "trim nose down, nose up"},
    {"F1, F4", "thrust idle, full"},
    {"F2, F3", "less thrust (then reverse), more"},
    {"F6, F7", "flaps one detent up, down"},
    {"F5, F8", "flaps fully up, down"},
    {"S, Shift+S", "speedbrake; arm it"},
    {"G", "landing gear"},
    {"B, Shift+B", "brakes; parking brake"},
    {"L", "landing lights"},
    {"T, Shift+T", "TO/GA; autothrottle disconnect"},
    {"Z", "autopilot disconnect (twice to silence)"},
    {"-, =", "time slower, faster: from ¼x to 16x"},
};

}  // namespace

std::span<const KeyHelp> FlightKeys::Help() { return kHelp; }

void FlightKeys::OnKeyDown(SDL_Keycode key, bool shift) {
  for (const KeyCommand& command : kCommands) {
    if (command.key == key && command.shift == shift) return command.act(simulator_);
  }
  // Sets, so a key-down that the keyboard repeats changes nothing. A key pressed and released
  // between two ticks has left held_ by then, but tapped_ still has it.
  held_.insert(key);
  tapped_.insert(key);
}

void FlightKeys::BeforeTick() {
  for (const auto& [key, event] : kRepeatedEvents) {
    if (IsDown(key)) Send(simulator_, event);
  }
  Steer(simulator_.yoke.column, SDLK_UP, SDLK_DOWN);
  Steer(simulator_.yoke.wheel, SDLK_LEFT, SDLK_RIGHT);
  Steer(simulator_.yoke.pedals, SDLK_a, SDLK_d);
  // Last, since the events and the steering above both read the taps; each tap counts for one
  // tick.
  tapped_.clear();
}

// With both keys down, `way` is 0 and the axis returns to the centre as if neither were. An axis
// that the keys have not moved is left alone, so a position set by other means is not pulled back.
void FlightKeys::Steer(ControlAxis& axis, SDL_Keycode less, SDL_Keycode more) {
  const int way = IsDown(more) - IsDown(less);
  if (way != 0) steered_.insert(&axis);
  if (!steered_.contains(&axis)) return;
  // From 0.3, the key for more gives 0.35; the opposite key first brings the axis back at the
  // faster rate, to about 0.13.
  const bool outwards = way != 0 && way * axis.position() >= 0;
  axis.MoveTo(MoveToward(axis.position(), way, outwards ? kDeflectStep : kSpringBackStep));
  if (axis.position() == 0) steered_.erase(&axis);
}

}  // namespace k40::sim
