/*
 * Turns a click on an ND window into a change of one pilot's `nd_settings`. The window picks the
 * pilot and, by its width, one of two key tables, whose entries pair a zone with the function to
 * run for that side.
 */
#include "displays/units/clicks/nd_window.h"

#include "cdu/state.h"
#include "common/flight_data.h"
#include "displays/nd/state.h"
#include "displays/units/nd_overlay_menu.h"
#include "route/editing/candidates.h"
#include "route/state.h"

namespace k40::deck {
namespace {

void SelectMap(Side side) { nd_settings[side].nd_mode = NdMode::Map; }

void SelectPlan(Side side) {
  NdSettings& nd = nd_settings[side];
  if (nd.nd_mode == NdMode::Plan) return;
  nd.nd_plan_center_leg = 0;
  // A latitude of exactly 0 stands for no centre yet, so the plan starts at the airplane. A centre
  // chosen before is kept.
  if (nd.nd_map_center.lat == 0) nd.nd_map_center = flight.plane_pos;
  nd.nd_mode = NdMode::Plan;
}

void SwitchMode(Side side) { nd_settings[side].nd_mode == NdMode::Map ? SelectPlan(side) : SelectMap(side); }

// Taking the flag as a template argument makes each toggle a plain function of Side, as NdKey
// needs.
template <bool NdSettings::*kFlag>
void Toggle(Side side) {
  nd_settings[side].*kFlag = !(nd_settings[side].*kFlag);
}

void CentreOnAirplane(Side side) { nd_settings[side].nd_map_center = flight.plane_pos; }

void CentreOnDestination(Side side) {
  if (route.stpos != kNoLeg) nd_settings[side].nd_map_center = ActiveLeg(FpCnt()).pos;
}

// A picked point stands in the scratchpad as a rounded text, so the point itself is preferred.
void CentreOnEntry(Side side) {
  NdSettings& nd = nd_settings[side];
  Cdu& cdu = cdus[side];
  if (cdu.scratchpad.empty()) return;
  if (nd.nd_picked_pos.lat != 0) {
    // The exchange empties the picked point, so the next entry is read from its text unless a new
    // point is picked.
    nd.nd_map_center = std::exchange(nd.nd_picked_pos, {});
    nd.nd_centering_mode = false;
  } else {
    ParseWaypointEntry(cdu.scratchpad);
    // An entry with no match stays in the scratchpad; ClearEntry runs once a centre has been set.
    if (WaypointCandidateCount() == 0) return;
    nd.nd_map_center = WaypointCandidate(1).pos;
  }
  cdu.ClearEntry();
}

struct NdKey {
  DuZone zone;
  void (*press)(Side);
};

constexpr NdKey kHalfKeys[] = {
    {{7, 109, 0, 24}, SelectMap},
    {{111, 215, 0, 24}, SelectPlan},
    {{230, 275, 0, 24}, Toggle<&NdSettings::nd_menu>},
    {{7, 57, 394, 416}, CentreOnAirplane},
    {{63, 114, 394, 416}, CentreOnDestination},
    {{118, 169, 394, 416}, Toggle<&NdSettings::nd_cursor_on>},
    {{174, 226, 394, 416}, CentreOnEntry},
    {{246, 278, 394, 416}, Toggle<&NdSettings::nd_centering_mode>},
};

constexpr NdKey kFullKeys[] = {
    {{177, 384, 0, 24}, SwitchMode},
    {{512, 562, 0, 24}, Toggle<&NdSettings::nd_menu>},
    {{147, 199, 394, 416}, CentreOnAirplane},
    {{204, 255, 394, 416}, CentreOnDestination},
    {{259, 311, 394, 416}, Toggle<&NdSettings::nd_cursor_on>},
    {{316, 367, 394, 416}, CentreOnEntry},
    {{387, 419, 394, 416}, Toggle<&NdSettings::nd_centering_mode>},
};

// No zones overlap within a table, so one click presses at most one key.
void PressKeyAt(DuPoint point, std::span<const NdKey> keys, Side side) {
  for (const NdKey& key : keys) {
    if (key.zone.Contains(point)) key.press(side);
  }
}

}  // namespace

void OnNdWindowClick(DuPoint point, DuWindow window) {
  const Side side = window.PilotSide();
  // Comes before the keys: after them, the click that opens the menu would also count as a click
  // in it.
  if (nd_settings[side].nd_menu) OnNdOverlayMenuClick(point, window);
  if (window.IsFullSize()) {
    PressKeyAt(point, kFullKeys, side);
  } else {
    PressKeyAt(point, kHalfKeys, side);
  }
}

}  // namespace k40::deck
