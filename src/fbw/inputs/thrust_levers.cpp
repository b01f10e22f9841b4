#include "fbw/inputs/thrust_levers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fbw/autoflight/state.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/thrust/state.h"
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
  std::optional<double> applied{};
};

// When several change in one frame, the later wins.
ThrottleSource throttle_sources[] = {
    {AxisThrottleSet, EventKind::Axis, {true, true}},   {AxisThrottle1Set, EventKind::Axis, {true, false}},
    {AxisThrottle2Set, EventKind::Axis, {false, true}}, {ThrottleSet, EventKind::Plain, {true, true}},
    {Throttle1Set, EventKind::Plain, {true, false}},    {Throttle2Set, EventKind::Plain, {false, true}},
};
[[maybe_unused]] const bool kept = start_values.Keep(throttle_sources);

double AxisFromPlain(double position) { return 2 * position - kFullAxis; }

bool LeversHeld() { return autoflight.at_mode_int == AtMode::Hold && throttles.hold_release_armed; }

void ReleaseHeldLevers() {
  if (LeversHeld()) throttles.hold_release_armed = false;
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

void OnThrottlePosition(FbwClientEventId event, int data) {
  for (ThrottleSource& source : throttle_sources) {
    if (source.event != event) continue;
    if (LeversHeld() && std::abs(data - source.value.value_or(0)) <= kLeavesHoldBeyond) return;
    ReleaseHeldLevers();
    source.value = data;
  }
}

void ApplyThrottlePositions() {
  for (ThrottleSource& source : throttle_sources) {
    if (source.value == source.applied) continue;
    source.applied = source.value;
    const double lever = source.kind == EventKind::Axis ? *source.value : AxisFromPlain(*source.value);
    for (Side side : kSides) {
      if (source.moves[side]) throttles.lever_in[side] = lever;
    }
  }
}

void OnThrottleKey(FbwClientEventId event) {
  ReleaseHeldLevers();
  for (Side side : kSides) throttles.lever_in[side] = LeverAfterKey(event, throttles.lever_in[side]);
}

void TakeThrustLeversFromHost() {
  for (Side side : kSides) {
    throttles.ecc_prev[side] = ReadThrustLever(side);
    throttles.lever_in[side] = AxisFromPlain(throttles.ecc_prev[side]);
  }
  for (ThrottleSource& source : throttle_sources) source.value = source.applied = std::nullopt;
}

}  // namespace k40::fbw
