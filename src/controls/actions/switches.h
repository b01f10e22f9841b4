// The overhead panel's switches: one table that the mouse, the 3D cockpit and the pictures all go through.
#pragma once

#include <span>
#include <type_traits>

#include "controls/actions/click.h"
#include "controls/state/sounds.h"
#include "platform/variables.h"

namespace k40::deck {

// Refers to the bool, int or enum in which a control's position is kept, and shows it as a number.
class SwitchPosition {
 public:
  constexpr SwitchPosition() = default;

  template <typename State>
  requires std::is_integral_v<State> || std::is_enum_v<State>
  constexpr SwitchPosition(State& state)  // NOLINT(google-explicit-constructor): tables name the state itself
      : state_(&state),
        get_([](const void* from) { return static_cast<int>(*static_cast<const State*>(from)); }),
        set_([](void* to, int value) { *static_cast<State*>(to) = static_cast<State>(value); }) {}

  int Get() const { return get_(state_); }
  void Set(int value) const { set_(state_, value); }
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const SwitchPosition& other) const { return state_ == other.state_; }

 private:
  void* state_ = nullptr;
  int (*get_)(const void*) = nullptr;
  void (*set_)(void*, int) = nullptr;
};

// A right click swings it; the switch under it moves only while it is open.
struct SwitchGuard {
  SwitchPosition open = {};
  NamedVariable variable;
  ClickCode open_sound = ClickCode::GuardOpen;
  ClickCode close_sound = ClickCode::GuardClose;
  NamedVariable twin;
  bool polled_first = false;  // a press that arrives together with the opening counts
};

struct OverheadSwitch {
  SwitchPosition position = {};
  NamedVariable variable;
  ClickCode sound = ClickCode::None;
  int top = 1;         // the highest position: 1 toggles on any click, more steps up and down
  NamedVariable twin;  // the variable of a second button with the same state
  SwitchGuard guard = {};
  bool latches = false;             // only ResetLatchedControls takes it back
  void (*effect)() = nullptr;       // what follows from a click, once the switch has moved
  void (*action)(Click) = nullptr;  // moves and publishes a switch that fits no pattern
  int (*shown)() = nullptr;         // the variable's value, where that is not the position's number
  void (*poll)() = nullptr;         // reads a variable that fits no pattern
};

// The sections are polled in different frames. The last holds what the 3D cockpit cannot work.
enum class OverheadSection { Electrical, Hydraulic, EnginesAndFuel, Air, PanelOnly };
std::span<const OverheadSwitch> OverheadSwitches(OverheadSection section);

// The switch whose position is kept in that state.
const OverheadSwitch& SwitchAt(SwitchPosition position);

// Works a switch as the pilot's hand would: `Operate(air.pack_button.left, Click::Left)`.
void Operate(SwitchPosition position, Click click);

// Writes the position of a switch, and of its guard, to the named variables.
void Publish(SwitchPosition position);

// Works the switch and its guard if the 3D cockpit has moved them.
void PollSwitch(const OverheadSwitch& control);

}  // namespace k40::deck
