// Every gauge that the aircraft's panels can place.

#include "common/remote_viewers.h"
#include "controls/panels/gauges.h"
#include "core/gauges/display_gauge.h"
#include "core/module.h"
#include "core/server/server.h"
#include "displays/instruments/hud.h"
#include "displays/units/clicks/dispatch.h"
#include "efb/bezel/bezel.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// The mouse area covers the whole unit, in the same pixels as the picture.
constexpr Rect kDuFace{0, 0, kDuWidth, kDuHeight};

// A gauge of kind None draws nothing: it only takes the mouse for the cockpit model.
struct UnitGauge {
  std::string_view name;
  DisplayUnit unit;
  DisplayKind kind;
  // Rows that leave this out get the hand; two of the lower unit's rows ask for no cursor.
  Cursor cursor = Cursor::Hand;
};
// Rows with the same unit act on the same display, whichever gauge takes the click. The kind has
// to be one that kUnitViews knows, or None; with another kind the render thread would run but
// never present a picture.
constexpr UnitGauge kUnitGauges[] = {
    {"DU_CAPT_OUTB_2D", DisplayUnit::CaptOutboard, DisplayKind::CaptOutb2D},
    {"DU_CAPT_OUTB_VC", DisplayUnit::CaptOutboard, DisplayKind::CaptOutbVc},
    {"DU_CAPT_OUTB_MC", DisplayUnit::CaptOutboard, DisplayKind::None},
    {"DU_CAPT_OUTB_PW", DisplayUnit::CaptOutboard, DisplayKind::CaptOutbPw},
    {"DU_CAPT_INB_2D", DisplayUnit::CaptInboard, DisplayKind::CaptInb2D},
    {"DU_CAPT_INB_VC", DisplayUnit::CaptInboard, DisplayKind::CaptInbVc},
    {"DU_CAPT_INB_MC", DisplayUnit::CaptInboard, DisplayKind::None},
    {"DU_CAPT_INB_PW", DisplayUnit::CaptInboard, DisplayKind::CaptInbPw},
    {"DU_FO_INB_VC", DisplayUnit::FoInboard, DisplayKind::FoInbVc},
    {"DU_FO_INB_MC", DisplayUnit::FoInboard, DisplayKind::None},
    {"DU_FO_INB_PW", DisplayUnit::FoInboard, DisplayKind::FoInbPw},
    {"DU_FO_OUTB_VC", DisplayUnit::FoOutboard, DisplayKind::FoOutbVc},
    {"DU_FO_OUTB_PW", DisplayUnit::FoOutboard, DisplayKind::FoOutbPw},
    {"DU_LOWER_VC", DisplayUnit::Lower, DisplayKind::LowerVc, Cursor::None},
    {"DU_LOWER_MC", DisplayUnit::Lower, DisplayKind::None, Cursor::None},
    {"DU_LOWER_PW", DisplayUnit::Lower, DisplayKind::LowerPw},
};

// The bezel comes from side and placement, the picture from kind, so the two have to agree: the
// MouseOnly rows are the ones with kind None.
struct FlightBagGauge {
  std::string_view name;
  Side side;
  EfbPlacement placement;
  DisplayKind kind;
};
constexpr FlightBagGauge kFlightBagGauges[] = {
    {"CAPT_EFB_PW", Side::Capt, EfbPlacement::PopUp, DisplayKind::CaptEfbPw},
    {"CAPT_EFB", Side::Capt, EfbPlacement::Panel, DisplayKind::CaptEfb},
    {"CAPT_EFB_MC", Side::Capt, EfbPlacement::MouseOnly, DisplayKind::None},
    {"FO_EFB", Side::Fo, EfbPlacement::Panel, DisplayKind::FoEfb},
    {"FO_EFB_MC", Side::Fo, EfbPlacement::MouseOnly, DisplayKind::None},
};

// A gauge whose whole face is its screen.
Gauge BareDisplay(std::string_view name, Size size, DisplayKind kind) {
  Gauge gauge;
  gauge.name = name;
  gauge.size = size;
  // Leaves early with a name and a size but no screen and no render thread, which is enough for a
  // gauge that only takes the mouse.
  if (kind == DisplayKind::None) return gauge;
  gauge.screen = {0, 0, size.width, size.height};
  return WithRenderThread(std::move(gauge), kind);
}

Gauge MakeGauge(const UnitGauge& row) {
  MouseRect face;
  face.box = kDuFace;
  face.mask = mouse::kLeftClick | mouse::kLeftDrag | mouse::kMove | mouse::kLeftRelease;
  face.cursor = row.cursor;
  // The row is copied into the handler, which therefore does not depend on the argument after this
  // function returns.
  face.handler = [row](Point at, MouseFlags event) {
    // The handler gets clicks, drags, moves and releases, but the last argument is true only for
    // an event that is exactly a left click. Positions lose their fraction: 410.8 becomes 410.
    OnDisplayUnitMouse({Truncate(at.x), Truncate(at.y)}, row.unit, event == mouse::kLeftClick);
    // Any event on this gauge, even a move, asks for a remote refresh; the lower unit's other two
    // gauges do not.
    if (row.kind == DisplayKind::LowerVc) remote_viewers.cdu_remote_refresh = true;
  };
  Gauge gauge = BareDisplay(row.name, {kDuWidth, kDuHeight}, row.kind);
  gauge.mouse_rects.push_back(std::move(face));
  return gauge;
}

Gauge MakeGauge(const FlightBagGauge& row) {
  // Size and mouse areas are left as the bezel maker set them; only the name is replaced, and a
  // render thread added where there is a picture.
  Gauge gauge = EfbBezelGauge(row.side, row.placement);
  gauge.name = row.name;
  return row.kind == DisplayKind::None ? gauge : WithRenderThread(std::move(gauge), row.kind);
}

Gauge HudGauge() {
  Gauge gauge = BareDisplay("HUD", {kHudWidth, kHudHeight}, DisplayKind::Hud);
  // Replaces the whole list, which BareDisplay leaves as a new gauge has it.
  gauge.mouse_rects = HudMouseRects();
  return gauge;
}

}  // namespace

// Called from Linkage's gauges entry, inside the edge. No render thread starts here: the service
// handlers are only attached, and a thread begins at PostInstall.
std::vector<Gauge> MainModuleGauges() {
  std::vector<Gauge> gauges = {ServerGauge()};
  for (const UnitGauge& row : kUnitGauges) gauges.push_back(MakeGauge(row));
  for (const FlightBagGauge& row : kFlightBagGauges) gauges.push_back(MakeGauge(row));
  // An initializer list hands out copies, so the gauges are copied here. The copies share no
  // display object, since one is first made when a gauge connects to its window.
  gauges.insert(gauges.end(), {
                                  BareDisplay("DEBUG", {kDuWidth, kDuHeight}, DisplayKind::Debug),
                                  WithRenderThread(StbyPfdGauge(), DisplayKind::StbyPfd),
                                  HudGauge(),
                                  OverheadGauge(),
                                  DspGauge(Side::Capt),
                                  DspGauge(Side::Fo),
                                  MfkGauge(Side::Capt),
                                  MfkGauge(Side::Fo),
                                  EngStartGauge(),
                                  McpGauge(),
                                  WintogGauge(),
                                  GearAutobrakeGauge(),
                                  CaptDuModeGauge(),
                                  CaptClockButtonGauge(),
                                  CaptCancRecallButtonGauge(),
                                  WxrButtonGauge(),
                                  TfcButtonGauge(),
                                  TerrButtonGauge(),
                              });
  return gauges;
}

}  // namespace k40::deck
