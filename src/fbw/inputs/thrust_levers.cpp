#include "fbw/inputs/thrust_levers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

constexpr double kIdle = -kFullAxis;
constexpr double kFullReverse = -30000;
constexpr double kLargeStep = 900;
constexpr double kSmallStep = 400;
constexpr double kLeavesHoldBeyond = 3000;

struct ThrottleSource {
  FbwClientEventId event;
  EventKind kind;  // an axis runs from -16383, a plain value from 0
  PerSide<bool> moves;
  std::optional<double> value{};
  bool moved = false;  // since the last frame, even when it has come back to where it was
};

// When several change in one frame, the later wins.
ThrottleSource throttle_sources[] = {
    {AxisThrottleSet, EventKind::Axis, {true, true}},   {AxisThrottle1Set, EventKind::Axis, {true, false}},
    {AxisThrottle2Set, EventKind::Axis, {false, true}}, {ThrottleSet, EventKind::Plain, {true, true}},
    {Throttle1Set, EventKind::Plain, {true, false}},    {Throttle2Set, EventKind::Plain, {false, true}},
};
[[maybe_unused]] const bool kept = start_values.Keep(throttle_sources);

double AxisFromPlain(double position) { return 2 * position - kFullAxis; }

// The autothrottle moves the same levers, so a lever that has moved counts even where it stood a frame before.
void MoveLevers() {
  for (const ThrottleSource& source : throttle_sources) {
    if (!source.moved) continue;
    const double lever = source.kind == EventKind::Axis ? *source.value : AxisFromPlain(*source.value);
    for (Side side : kSides) {
      if (source.moves[side]) throttles.lever_in[side] = lever;
    }
  }
}

bool LeversHeld() { return autoflight.at_mode_int == AtMode::Hold && throttles.hold_release_armed; }

void ReleaseHeldLevers() {
  if (LeversHeld()) throttles.hold_release_armed = false;
}

// On the runway the pilot's hand on the levers, taking thrust off, overrides the autothrottle's takeoff thrust: the
// autothrottle lets go of them, so that a rejected takeoff needs nothing more. At idle the held levers then end it.
void TakeOverOnTheRunway() {
  const AtMode mode = autoflight.at_mode_int;
  // Idle and the descent's retard take the thrust off themselves; HOLD has let go already.
  const bool sets_thrust =
      mode != AtMode::Off && mode != AtMode::Hold && mode != AtMode::Idle && mode != AtMode::ThrDescending;
  if (!IsOnGround() || !AutothrottleArmed() || !sets_thrust) return;
  SetAtMode(AtMode::Hold);
  throttles.hold_release_armed = false;
}

double LeverAfterKey(FbwClientEventId key, double lever) {
  const double aft_stop = IsOnGround() ? kFullReverse : kIdle;
  switch (key) {
    case ThrottleIncr: return std::min(lever + kLargeStep, kFullAxis);
    case ThrottleIncrSmall: return std::min(lever + kSmallStep, kFullAxis);
    case ThrottleDecr: return std::max(lever - kLargeStep, aft_stop);
    case ThrottleDecrSmall: return std::max(lever - kSmallStep, aft_stop);
    case ThrottleFull: return kFullAxis;
    default: return kIdle;
  }
}

}  // namespace

// The host takes the lever between frames and flies its next frame on what the handler sends: sent in the module's
// own frame, the lever would reach the engines a frame late, nine tenths of a second at 16x.
void OnThrottlePosition(FbwClientEventId event, int data) {
  for (ThrottleSource& source : throttle_sources) {
    if (source.event != event) continue;
    if (LeversHeld() && std::abs(data - source.value.value_or(0)) <= kLeavesHoldBeyond) return;
    ReleaseHeldLevers();
    // Only a lever that has told where it stood can be seen to come back, and not by a tremble.
    if (source.value && *source.value - data > kLeavesHoldBeyond) TakeOverOnTheRunway();
    if (source.value != data) source.moved = true;
    source.value = data;
  }
  MoveLevers();
  SendPilotLevers();
}

void ApplyThrottlePositions() {
  MoveLevers();
  for (ThrottleSource& source : throttle_sources) source.moved = false;
}

// The keys act on the levers where they stand, which may be where the autothrottle has put them, and are sent as they
// come, as the positions are.
void OnThrottleKey(FbwClientEventId event) {
  ReleaseHeldLevers();
  bool aft = false;
  for (Side side : kSides) {
    const double lever = LeverAfterKey(event, throttles.lever_in[side]);
    aft = aft || lever < throttles.lever_in[side];
    throttles.lever_in[side] = lever;
  }
  if (aft) TakeOverOnTheRunway();
  SendPilotLevers();
}

void TakeThrustLeversFromHost() {
  for (Side side : kSides) {
    throttles.ecc_prev[side] = ReadThrustLever(side);
    throttles.lever_in[side] = AxisFromPlain(throttles.ecc_prev[side]);
  }
  for (ThrottleSource& source : throttle_sources) {
    source.value = std::nullopt;
    source.moved = false;
  }
}

}  // namespace k40::fbw
