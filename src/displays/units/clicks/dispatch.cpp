#include "displays/units/clicks/dispatch.h"

#include <algorithm>
#include <span>

#include "cdu/cdu.h"
#include "cdu/state.h"
#include "controls/state/sounds.h"
#include "datalink/comm_format.h"
#include "displays/nd/state.h"
#include "displays/units/checklists/format.h"
#include "displays/units/clicks/nd_window.h"
#include "displays/units/info/format.h"
#include "displays/units/state.h"
#include "displays/units/synoptics/format.h"

namespace k40::deck {
namespace {

constexpr DuZone kCduZones[] = {
    {1, 174, 42, 293},     // left line-select keys and most of the key bar
    {1, 279, 270, 293},    // lowest key row
    {246, 279, 224, 245},  // EXEC
    {204, 241, 341, 364},  // CLR MSG
    {43, 245, 205, 219},   // scratchpad
    {145, 275, 42, 60},    // right line-select keys
    {145, 275, 70, 88},   {145, 275, 98, 116}, {145, 275, 126, 144}, {145, 275, 154, 172}, {145, 275, 182, 200},
};

constexpr DuZone kHalfNdZones[] = {
    {7, 273, 0, 24},       // menu bar
    {218, 276, 34, 256},   // overlay menu
    {226, 257, 297, 312},  // its EXIT
    {7, 278, 394, 416},    // MAP CENTERING
};

constexpr DuZone kCommZone{1, 282, 1, 395};
constexpr DuZone kSysTabBarZone{2, 277, 0, 48};
constexpr int kMapBottom = 380;  // the MAP CENTERING keys below it stay usable while a request is armed

bool AnyContains(std::span<const DuZone> zones, DuPoint point) {
  return std::ranges::any_of(zones, [point](DuZone zone) { return zone.Contains(point); });
}

bool RaiseMapRequest(NdSettings& nd) {
  if (nd.nd_cursor_on) {
    nd.nd_cursor_on = false;
    nd.nd_cursor_center_request = true;
    return true;
  }
  if (nd.nd_centering_mode) nd.nd_pick_request = true;
  return nd.nd_centering_mode;
}

// On the lower unit, and in the outer half of an inboard unit, a map click also serves the other pilot.
bool TakeMapClick(DuWindow window) {
  const Side side = window.PilotSide();
  const bool serves_both = !window.IsOutboard() && (window.half == Half::Right) == (side == Side::Fo);
  return RaiseMapRequest(nd_settings[side]) || (serves_both && RaiseMapRequest(nd_settings[Other(side)]));
}

void ClickNd(DuPoint point, DuWindow window) {
  if (point.y < kMapBottom && TakeMapClick(window)) return;
  if (window.IsFullSize() || AnyContains(kHalfNdZones, point)) OnNdWindowClick(point, window);
}

void ClickCduWindow(DuPoint point, DuWindow window) {
  if (!AnyContains(kCduZones, point)) return;
  cdus[window.PilotSide()].focus_key = CduKeyCode::None;
  ClickCdu(window.PilotSide(), point);
}

void ClickFormat(DuFormat format, DuPoint unit_point, DuWindow window) {
  const DuPoint point = window.Local(unit_point);
  // An armed map request takes a click wherever on the unit it falls.
  if (format == DuFormat::Nd) return ClickNd(point, window);
  if (point.x < 0 || point.x > kHalfWidth) return;

  if (format == DuFormat::Cdu) ClickCduWindow(point, window);
  if (format == DuFormat::Comm && kCommZone.Contains(point)) OnCommWindowClick(point, window);
  if (format == DuFormat::Sys && kSysTabBarZone.Contains(point)) OnSynopticTabBarClick(point, window);
  if (format == DuFormat::Chkl) OnChecklistClick(point);
  if (format == DuFormat::Info) OnInfoClick(point, window);
}

}  // namespace

void OnDisplayClick(DuPoint point, DisplayUnit unit) {
  sounds.click_sound_request = ClickCode::CursorClick;
  const DuContentCode code = display_units.Content(unit);
  const DuLayout layout = LayoutOfContent(code);
  if (IsFullSizeContent(code)) return ClickFormat(layout.left, point, {unit, Half::Full});
  ClickFormat(layout.left, point, {unit, Half::Left});
  ClickFormat(layout.right, point, {unit, Half::Right});
}

void OnDisplayUnitMouse(DuPoint point, DisplayUnit unit, bool left_click) {
  display_units.Cursor(unit) = point;
  if (left_click) OnDisplayClick(point, unit);
}

}  // namespace k40::deck
