/*
 * Records the picture of one display kind into a canvas, for a render thread to present.
 * RecordDisplayPicture picks the recorder: the debug page, standby display, HUD and flight bags
 * have their own, and other kinds are looked up in kUnitViews. A recorder first begins the canvas
 * at its picture's size, then draws or leaves the picture blank from the power and aircraft state.
 * The code reads shared cockpit state throughout, so it has to run inside the edge, as the render
 * pass does.
 */
#include "core/gauges/display_picture.h"

#include <algorithm>

#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "core/state.h"
#include "displays/instruments/debug_page.h"
#include "displays/instruments/hud.h"
#include "displays/instruments/standby.h"
#include "displays/units/composition.h"
#include "efb/screen.h"
#include "efb/state.h"

namespace k40::deck {
namespace {

// Transparent: the unlit glass of the cockpit model shows through.
constexpr Color kUnlitScreen{114, 189, 97, 0};
constexpr Color kBlack{0, 0, 0};

enum class ShownWith { MainPanel, VirtualCockpit, Either };

struct UnitView {
  DisplayKind kind;
  DisplayUnit unit;
  ShownWith shown_with;
};
// One unit can have several rows: the captain's outboard unit is drawn for the main panel, the
// virtual cockpit and a view that shows with either. A kind missing here is never recorded as a
// unit.
constexpr UnitView kUnitViews[] = {
    {DisplayKind::CaptOutb2D, DisplayUnit::CaptOutboard, ShownWith::MainPanel},
    {DisplayKind::CaptInb2D, DisplayUnit::CaptInboard, ShownWith::MainPanel},
    {DisplayKind::CaptOutbVc, DisplayUnit::CaptOutboard, ShownWith::VirtualCockpit},
    {DisplayKind::CaptInbVc, DisplayUnit::CaptInboard, ShownWith::VirtualCockpit},
    {DisplayKind::FoInbVc, DisplayUnit::FoInboard, ShownWith::VirtualCockpit},
    {DisplayKind::FoOutbVc, DisplayUnit::FoOutboard, ShownWith::VirtualCockpit},
    {DisplayKind::LowerVc, DisplayUnit::Lower, ShownWith::VirtualCockpit},
    {DisplayKind::CaptOutbPw, DisplayUnit::CaptOutboard, ShownWith::Either},
    {DisplayKind::CaptInbPw, DisplayUnit::CaptInboard, ShownWith::Either},
    {DisplayKind::FoInbPw, DisplayUnit::FoInboard, ShownWith::Either},
    {DisplayKind::FoOutbPw, DisplayUnit::FoOutboard, ShownWith::Either},
    {DisplayKind::LowerPw, DisplayUnit::Lower, ShownWith::Either},
};

// With the main panel visible, CaptOutb2D is in sight and CaptOutbVc is not; CaptOutbPw is in
// sight both ways.
bool IsInSight(const UnitView& view) {
  const ShownWith now = glareshield.main_panel_visible ? ShownWith::MainPanel : ShownWith::VirtualCockpit;
  return view.shown_with == now || view.shown_with == ShownWith::Either;
}

// The captain's inboard and the lower unit run on the battery, but take a while to start.
bool IsLit(DisplayUnit unit) {
  // A default Electrical holds the counts of units that have finished starting, so its initial
  // values serve as the thresholds.
  constexpr Electrical kWarmedUp;
  const int power = electrical.power_level;
  switch (unit) {
    case DisplayUnit::CaptOutboard: return power >= kDisplayPower;
    case DisplayUnit::CaptInboard: return power != 0 && electrical.du_cib_startup_cnt >= kWarmedUp.du_cib_startup_cnt;
    case DisplayUnit::Lower: return power != 0 && electrical.du_lwr_startup_cnt >= kWarmedUp.du_lwr_startup_cnt;
    default: return power >= kMainBusPower;
  }
}

bool RecordDisplayUnit(Canvas& canvas, DisplayKind kind) {
  const auto* view = std::ranges::find(kUnitViews, kind, &UnitView::kind);
  // Returns before Begin, so the canvas is untouched and the render pass presents nothing.
  if (view == std::end(kUnitViews) || !IsInSight(*view)) return false;
  canvas.Begin({kDuWidth, kDuHeight});
  if (IsLit(view->unit) && airframe.aircraft_recognised) {
    DrawDisplayUnit(canvas, view->unit);
  } else {
    canvas.Clear(kUnlitScreen);
  }
  // True for a dark unit as well, so that the cleared picture replaces the last one shown.
  return true;
}

void RecordDebugPage(Canvas& canvas) {
  canvas.Begin({kDuWidth, kDuHeight});
  canvas.Clear(kBlack);
  DrawDebugPage(canvas);
}

void RecordStandbyDisplay(Canvas& canvas) {
  canvas.Begin({kStandbyWidth, kStandbyHeight});
  canvas.Clear(kUnlitScreen);
  if (electrical.power_level >= kDisplayPower) DrawStandbyDisplay(canvas);
}

void RecordHud(Canvas& canvas) {
  canvas.Begin({kHudWidth, kHudHeight});
  // Unlike the other recorders this one never clears; without power or a recognised aircraft
  // nothing is drawn after Begin.
  if (electrical.power_level >= kDisplayPower && airframe.aircraft_recognised) DrawHud(canvas);
}

void RecordEfb(Canvas& canvas, Side side) {
  canvas.Begin({kEfbWidth, kEfbHeight});
  canvas.Clear(kUnlitScreen);
  DrawEfb(canvas, side);
}

}  // namespace

bool RecordDisplayPicture(Canvas& canvas, DisplayKind kind) {
  // Set before any recorder runs, and left set afterwards, even when the kind turns out to be out
  // of sight.
  module_state.display_being_drawn = kind;
  switch (kind) {
    case DisplayKind::Debug: RecordDebugPage(canvas); return true;
    case DisplayKind::StbyPfd: RecordStandbyDisplay(canvas); return true;
    case DisplayKind::Hud: RecordHud(canvas); return true;
    case DisplayKind::CaptEfb:
    case DisplayKind::CaptEfbPw: RecordEfb(canvas, Side::Capt); return true;
    case DisplayKind::FoEfb: RecordEfb(canvas, Side::Fo); return true;
    default: return RecordDisplayUnit(canvas, kind);
  }
}

}  // namespace k40::deck
