#pragma once

#include "controls/state/electrical.h"
#include "displays/nd/state.h"
#include "displays/units/window.h"
#include "platform/geometry.h"

namespace k40::deck {

// The aircraft's place on the unit's canvas, under the attitude indicator.
constexpr Point MiniMapCentre(DuWindow window, bool compact) {
  return {compact ? 121 : window.half == Half::Right ? 373 : 191, 370};
}

inline bool IsOnMiniMap(DuWindow window, NdLayer NdSettings::*layer) {
  return window.IsOutboard() && nd_settings[window.PilotSide()].*layer == NdLayer::Glareshield;
}

inline bool IsMiniMapTrue() { return heading_reference.DisplaysTrue(); }

}  // namespace k40::deck
