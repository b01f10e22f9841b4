/*
 * Moves both wipers frame by frame and keeps their sounds in step with the selectors. Each wiper
 * carries its position, direction and sounding loop from frame to frame; MoveWiper reads the
 * selector, Sweep advances the stroke and SetLoop changes the loop when needed.
 */
#include <algorithm>

#include "fbw/sounds/sound_effects.h"
#include "fbw/sounds/sound_logic.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/systems/power.h"
#include "interface/overhead.h"
#include "support/numbers.h"
#include "support/side.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

enum class WiperSelector { Off = 0, Intermittent = 1, Low = 2, High = 3 };
using enum WiperSelector;

// A stroke runs from 0 to 100; the steps are per frame.
constexpr double kFullStroke = 100;
constexpr double kTurnBeyond = 98;
constexpr double kSlowStep = 13;
constexpr double kFastStep = 19;

struct Wiper {
  NamedVariable selector;
  NamedVariable animation;
  SoundSlot slot;
  SoundEffect stroke_sound;
  SoundEffect low_sound;
  SoundEffect high_sound;

  double wiper_position = 0;  // below 0 it rests between intermittent strokes
  // The last step used, so a wiper switched off parks at the speed it had: from 57 at high speed
  // by way of 38 and 19 to 0.
  double wiper_step = 0;
  int wiper_direction = 1;
  WiperSelector sounding_loop = Off;
};

PerSide<Wiper> wipers{
    {kWiperSwitches.left, kWiperPositions.left, SoundSlot::LeftWiper, SoundEffect::LeftWiperOnce,
     SoundEffect::LeftWiperLoop, SoundEffect::LeftWiperFastLoop},
    {kWiperSwitches.right, kWiperPositions.right, SoundSlot::RightWiper, SoundEffect::RightWiperOnce,
     SoundEffect::RightWiperLoop, SoundEffect::RightWiperHighLoop},
};
[[maybe_unused]] const bool kept = start_values.Keep(wipers);

// Low and high share a slot, so the old loop is stopped before the new one starts.
void SetLoop(Wiper& wiper, WiperSelector loop) {
  if (wiper.sounding_loop == loop) return;
  if (wiper.sounding_loop != Off) StopSlot(wiper.slot);
  if (loop != Off) PlayEffect(loop == Low ? wiper.low_sound : wiper.high_sound);
  wiper.sounding_loop = loop;
}

// At the slow step of 13 the stroke reaches 91, then 100 instead of 104, and turns back.
void Sweep(Wiper& wiper, double step, double turn_below) {
  wiper.wiper_step = step;
  wiper.wiper_position = std::min(wiper.wiper_position + wiper.wiper_direction * step, kFullStroke);
  if (wiper.wiper_position < turn_below) wiper.wiper_direction = 1;
  if (wiper.wiper_position > kTurnBeyond) wiper.wiper_direction = -1;
}

void MoveWiper(Wiper& wiper) {
  const auto selector = static_cast<WiperSelector>(Truncate(ReadNamed(wiper.selector)));
  double& position = wiper.wiper_position;
  if (selector == Off) {
    SetLoop(wiper, Off);
    position = std::max(position - wiper.wiper_step, 0.0);
  } else if (selector == Intermittent) {
    SetLoop(wiper, Off);
    // The position runs on down to -108 before it turns, which gives the pause: 17 of the 32
    // frames in a cycle lie below 0.
    Sweep(wiper, kSlowStep, -kTurnBeyond);
    // The range is one step wide, so a rising stroke meets it on a single frame and sounds once.
    if (wiper.wiper_direction > 0 && position > 0 && position <= kSlowStep) PlayEffect(wiper.stroke_sound);
  } else if (selector == Low || selector == High) {
    SetLoop(wiper, selector);
    Sweep(wiper, selector == Low ? kSlowStep : kFastStep, kFullStroke - kTurnBeyond);
    position = std::max(position, 0.0);
  }
  WriteNamed(wiper.animation, std::max(position, 0.0) / 2);
}

}  // namespace

// Without power a wiper stops where it is.
void UpdateWipers() {
  const bool powered = HasMainBusPower();
  for (const Side side : kSides) {
    if (powered) {
      MoveWiper(wipers[side]);
    } else {
      SetLoop(wipers[side], Off);
    }
  }
}

}  // namespace k40::fbw
