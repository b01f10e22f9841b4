// The fire handles of the engines and the APU, and their bottles.
#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "fbw/systems/systems.h"
#include "interface/engines.h"
#include "interface/overhead.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

enum class HandlePosition { In = 0, FirstBottle = 2, Pulled = 3, SecondBottle = 4 };
enum class HandleClick { None = 0, Turn = 1, PullOrPush = 2 };

struct FireHandle {
  NamedVariable position;
  NamedVariable clicked;
  bool rotate_next = true;  // the next turn is towards the first bottle
};

struct EngineFireHandle {
  FireHandle handle;
  KeyEvent shut_fuel;
  int bottle_target;
};

PerSide<EngineFireHandle> engine_handles = {
    {{kEngine1FireHandle, kEngine1FireHandleClicked}, KeyEvent::FuelShut1, 11},
    {{kEngine2FireHandle, kEngine2FireHandleClicked}, KeyEvent::FuelShut2, 12},
};
FireHandle apu_handle{kApuFireHandle, kApuFireHandleClicked};

constexpr SimSeconds kApuExtinguishSeconds = 8_sim_s;
SimStopwatch apu_fire_timer;  // never cleared: a fire that the bottle has put out does not return
[[maybe_unused]] const bool kept = start_values.Keep(engine_handles, apu_handle, apu_fire_timer);

// What a click has done to a handle.
enum class Action { None, Pulled, FiredFirstBottle, FiredSecondBottle };

Action Move(const FireHandle& handle, HandlePosition to, Action action = Action::None) {
  WriteNamed(handle.position, static_cast<int>(to));
  return action;
}

// A turned handle comes back to the middle, and is then turned the other way.
Action Turn(FireHandle& handle, HandlePosition from) {
  if (from == HandlePosition::In) return Action::None;
  if (from != HandlePosition::Pulled) {
    handle.rotate_next = from == HandlePosition::SecondBottle;
    return Move(handle, HandlePosition::Pulled);
  }
  return handle.rotate_next ? Move(handle, HandlePosition::FirstBottle, Action::FiredFirstBottle)
                            : Move(handle, HandlePosition::SecondBottle, Action::FiredSecondBottle);
}

Action TakeClick(FireHandle& handle, bool unlocked) {
  const auto click = static_cast<HandleClick>(Truncate(ReadNamed(handle.clicked)));
  if (click != HandleClick::Turn && click != HandleClick::PullOrPush) return Action::None;
  WriteNamed(handle.clicked, 0);
  const auto position = static_cast<HandlePosition>(Truncate(ReadNamed(handle.position)));
  if (click == HandleClick::Turn) return Turn(handle, position);
  if (position == HandlePosition::In && unlocked) return Move(handle, HandlePosition::Pulled, Action::Pulled);
  return Move(handle, HandlePosition::In);
}

void UpdateEngineHandle(Side engine) {
  auto& [handle, shut_fuel, bottle_target] = engine_handles[engine];
  const Action action = TakeClick(handle, IsEngineOnFire(engine) || !IsEngineBurning(engine));
  if (action == Action::None) return;
  if (action == Action::Pulled) return SendKeyEvent(shut_fuel, 1);
  WriteNamed(action == Action::FiredFirstBottle ? kEngineBottle1Lamp : kEngineBottle2Lamp, 1);
  SendKeyEvent(KeyEvent::FireBottle, bottle_target);
}

bool IsApuFireShown() { return ReadNamed(kApuFire) == 1; }

// On every frame: the bottle puts the fire out after its simulated seconds at every rate.
void UpdateApuFire(SimSeconds frame) {
  const bool discharged = ReadNamed(kLampApuBottleDischarge) == 1;
  const bool bottle_spent = apu_fire_timer.Reached(kApuExtinguishSeconds);
  if (!IsApuFireShown()) {
    if (IsApuOnFire() && !bottle_spent) WriteNamed(kApuFire, 1);
  } else if (!IsApuOnFire() || (discharged && bottle_spent)) {
    WriteNamed(kApuFire, 0);
  } else if (discharged) {
    apu_fire_timer.Run(frame);
  }
}

}  // namespace

void UpdateFireHandles() {
  UpdateApuFire(SimSeconds(ThisFrame().runs / kTicksPerSecond));
  if (!AtStep(kWatchFireHandlesSteps)) return;
  for (const Side engine : kSides) UpdateEngineHandle(engine);
  // The APU has one bottle.
  if (TakeClick(apu_handle, IsApuFireShown()) == Action::FiredFirstBottle) WriteNamed(kLampApuBottleDischarge, 1);
}

}  // namespace k40::fbw
