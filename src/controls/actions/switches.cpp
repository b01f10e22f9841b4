/*
 * Turns a click on an overhead control, or a change seen in its named variables, into a new
 * position and writes the result back to those variables. An entry is found by the state its
 * position refers to; OperateSwitch then lets the guard decide between swinging and moving, and
 * publishes last. Polling feeds the differences it finds in as clicks, so the mouse and the 3D
 * cockpit meet the same guards, effects and sounds.
 */
#include "controls/actions/switches.h"

#include <algorithm>
#include <stdexcept>

#include "controls/actions/overhead.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

constexpr OverheadSection kSections[] = {OverheadSection::Electrical, OverheadSection::Hydraulic,
                                         OverheadSection::EnginesAndFuel, OverheadSection::Air,
                                         OverheadSection::PanelOnly};

bool IsSelector(const OverheadSwitch& control) { return control.top > 1; }

void RequestSound(ClickCode sound) {
  if (sound != ClickCode::None) sounds.click_sound_request = sound;
}

void WriteBoth(const NamedVariable& variable, const NamedVariable& twin, int value) {
  WriteNamed(variable, value);
  if (!twin.IsNone()) WriteNamed(twin, value);
}

bool TwinDiffers(const NamedVariable& twin, int value) { return !twin.IsNone() && ReadNamed(twin) != value; }

bool EitherDiffers(const NamedVariable& variable, const NamedVariable& twin, int value) {
  return ReadNamed(variable) != value || TwinDiffers(twin, value);
}

void PublishSwitch(const OverheadSwitch& control) {
  WriteBoth(control.variable, control.twin, control.shown != nullptr ? control.shown() : control.position.Get());
  // Here `guard.open` asks whether there is a guard at all, not whether it stands open; without
  // one, Get would call through a null pointer.
  if (const SwitchGuard& guard = control.guard; guard.open) WriteBoth(guard.variable, guard.twin, guard.open.Get());
}

void SwingGuard(const SwitchGuard& guard) {
  const bool open = guard.open.Get() == 0;
  guard.open.Set(open);
  RequestSound(open ? guard.open_sound : guard.close_sound);
}

void Move(const OverheadSwitch& control, Click click) {
  const int from = control.position.Get();
  if (IsSelector(control)) {
    control.position.Set(std::clamp(from + StepOf(click), 0, control.top));
  } else {
    // A latching control stays at 1 however often it is clicked; any other goes back to 0.
    control.position.Set(control.latches || from == 0);
  }
  if (control.effect != nullptr) control.effect();
  RequestSound(control.sound);
}

void OperateSwitch(const OverheadSwitch& control, Click click) {
  // An action replaces everything below, the guard's handling and the publishing included.
  if (control.action != nullptr) return control.action(click);

  const SwitchGuard& guard = control.guard;
  // Without a guard either button moves the switch. A left click on a closed guard moves nothing
  // but still publishes, which puts the old position back in the variables.
  if (guard.open && click == Click::Right) {
    SwingGuard(guard);
  } else if (!guard.open || (click == Click::Left && guard.open.Get() != 0)) {
    Move(control, click);
  }
  PublishSwitch(control);
}

}  // namespace

const OverheadSwitch& SwitchAt(SwitchPosition position) {
  for (const OverheadSection section : kSections) {
    for (const OverheadSwitch& control : OverheadSwitches(section)) {
      // Compares where the state is kept, not its value, so two switches in the same position are
      // not confused.
      if (control.position == position) return control;
    }
  }
  throw std::logic_error("no overhead switch keeps its position there");
}

void Operate(SwitchPosition position, Click click) { OperateSwitch(SwitchAt(position), click); }

void Publish(SwitchPosition position) { PublishSwitch(SwitchAt(position)); }

void PublishOverheadSwitches() {
  for (const OverheadSection section : kSections) {
    if (section != OverheadSection::PanelOnly) std::ranges::for_each(OverheadSwitches(section), PublishSwitch);
  }
}

void PollSwitch(const OverheadSwitch& control) {
  // Both are read before either is worked, because working one writes both back.
  const SwitchGuard& guard = control.guard;
  const int position = control.position.Get();
  const double seen = ReadNamed(control.variable);
  const bool moved = seen != position || TwinDiffers(control.twin, position);
  const bool swung = guard.open && EitherDiffers(guard.variable, guard.twin, guard.open.Get());
  const bool upward = IsSelector(control) && seen > position;

  // Opening the guard first lets the left click below move the switch in the same poll; in the
  // other order that click meets a closed guard.
  if (swung && guard.polled_first) OperateSwitch(control, Click::Right);
  if (moved) OperateSwitch(control, upward ? Click::Right : Click::Left);
  if (swung && !guard.polled_first) OperateSwitch(control, Click::Right);
}

}  // namespace k40::deck
