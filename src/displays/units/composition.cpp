/*
 * Turns a unit's content code into one finished frame. DrawDisplayUnit reads the code once, clears
 * the unit to black, then draws either one format across it or two halves with a divider on top.
 * DrawFormat moves the origin to the half's left edge, so formats draw in their window's own
 * coordinates, while DrawHalves draws PFDs without that shift. GiveWayBetweenParts lets the
 * simulation run between parts, so state read after it may differ from state read before.
 */
#include "displays/units/composition.h"

#include "cdu/cdu.h"
#include "datalink/comm_format.h"
#include "displays/give_way.h"
#include "displays/instruments/aux_display.h"
#include "displays/instruments/eicas.h"
#include "displays/instruments/pfd.h"
#include "displays/nd/display.h"
#include "displays/nd/state.h"
#include "displays/palette.h"
#include "displays/units/checklists/format.h"
#include "displays/units/info/format.h"
#include "displays/units/nd_overlay_menu.h"
#include "displays/units/state.h"
#include "displays/units/synoptics/format.h"
#include "efb/charts.h"
#include "efb/state.h"

namespace k40::deck {
namespace {

constexpr int kDividerWidth = 3;

void DrawSelectMfdPrompt(Canvas& canvas) {
  canvas.FillRectangle({74, 32, 50, 10}, Black());
  canvas.Text("SELECT MFD", {100, 190}, Bold(10, nominal::kWhite));
}

// Whatever transform or clip a drawing leaves behind ends with it.
template <typename... Arguments>
void DrawApart(void (*draw)(Canvas&, Arguments...), Canvas& canvas, Arguments... arguments) {
  const auto scope = canvas.Save();
  draw(canvas, arguments...);
}

// Each part reads the module's state afresh, so the simulation may come in between them.
void DrawNd(Canvas& canvas, DuWindow window) {
  const NdSettings& nd = nd_settings[window.PilotSide()];
  DrawApart(DrawNdMap, canvas, window);
  GiveWayBetweenParts();
  if (nd.nd_mode == NdMode::Map && nd.nd_vsd_on) {
    DrawApart(DrawVsd, canvas, window);
    GiveWayBetweenParts();
  }
  DrawApart(DrawNdDataBlocks, canvas, window);
  DrawApart(DrawNdMenuBar, canvas, window);
  if (nd.nd_menu) DrawNdOverlayMenu(canvas, window);
  // The frame comes last, so nothing drawn earlier in the ND covers it.
  DrawNdFrame(canvas, window);
}

void DrawPfdWithMiniMap(Canvas& canvas, DuWindow window, bool compact) {
  DrawApart(DrawPfd, canvas, window, compact);
  GiveWayBetweenParts();
  DrawApart(DrawPfdMiniMap, canvas, window, compact);
  DrawApart(DrawPfdMiniMapLabels, canvas, window, compact);
}

void DrawEfbChart(Canvas& canvas) {
  if (!IsApproachChartReady()) return;
  // Stretches the EFB page to fill the unit; the doubles keep the ratios from being cut to whole
  // numbers.
  canvas.Scale(double{kDuWidth} / kEfbWidth, double{kDuHeight} / kEfbHeight);
  DrawApproachChart(canvas, Side::Capt);
}

// Left and full windows start at 0. On the right the origin depends on the format: Aux is set
// against the unit's right edge by its own width, and the CDU has an offset of its own.
int LeftEdge(DuFormat format, Half half) {
  if (half != Half::Right) return 0;
  if (format == DuFormat::Aux) return kDuWidth - kAuxWidth;
  return format == DuFormat::Cdu ? kRightHalfClickOffset : kHalfWidth;
}

void DrawFormat(Canvas& canvas, DuFormat format, DuWindow window) {
  const auto scope = canvas.Save();
  canvas.Translate({LeftEdge(format, window.half), 0});
  switch (format) {
    case DuFormat::Cdu: return DrawCdu(canvas, window.PilotSide(), window.Cursor());
    case DuFormat::Chkl: return DrawChecklistFormat(canvas, window);
    case DuFormat::Comm: return DrawCommPage(canvas, window);
    case DuFormat::Eicas: return DrawEicas(canvas);
    case DuFormat::Info: return DrawInfoFormat(canvas, window);
    case DuFormat::Nd: return DrawNd(canvas, window);
    case DuFormat::SelectMfd: return DrawSelectMfdPrompt(canvas);
    case DuFormat::Sys: return DrawSynopticPage(canvas, window);
    case DuFormat::Aux: return DrawAuxDisplay(canvas, window.half);
    case DuFormat::EfbChart: return DrawEfbChart(canvas);
    // DrawHalves draws the PFDs itself, because their place in the drawing order varies; None
    // leaves the black background.
    case DuFormat::Pfd:
    case DuFormat::None: return;
  }
}

// A compact PFD lies under its neighbour; at full width it is drawn over it. The halves are drawn from the layout that
// the unit had as it began, even where the simulation comes in between them.
void DrawHalves(Canvas& canvas, DuLayout layout, DisplayUnit unit) {
  const DuWindow left{unit, Half::Left};
  const DuWindow right{unit, Half::Right};
  // Code 80, PFD | CDU, gives a compact PFD, drawn first; code 2, PFD | Aux, gives a full-width
  // one, drawn after both halves.
  const bool compact_pfd = layout.left == DuFormat::Pfd && layout.right != DuFormat::Aux;
  if (compact_pfd) {
    DrawPfdWithMiniMap(canvas, left, true);
    GiveWayBetweenParts();
  }
  DrawFormat(canvas, layout.left, left);
  GiveWayBetweenParts();
  DrawFormat(canvas, layout.right, right);
  if (layout.left == DuFormat::Pfd && !compact_pfd) DrawPfdWithMiniMap(canvas, left, false);
  if (layout.right == DuFormat::Pfd) DrawPfdWithMiniMap(canvas, right, false);
}

void DrawHalfDivider(Canvas& canvas, DuContentCode code) {
  // The bar follows the narrower Aux side; for other pairs it stands at 281, about the middle of
  // 564.
  const int x = code == kAuxPfdContent ? 181 : code == kPfdAuxContent ? 381 : 281;
  const Rect bar{x, 0, kDividerWidth, kDuHeight + 1};
  canvas.FillRectangle(bar, Grey());
  canvas.Rectangle(bar, Black());
}

}  // namespace

void DrawDisplayUnit(Canvas& canvas, DisplayUnit unit) {
  const DuContentCode code = display_units.Content(unit);
  const DuLayout layout = LayoutOfContent(code);
  canvas.FillRectangle({0, 0, kDuWidth, kDuHeight}, Black());
  // Both full-size codes decode to the same format on either side, so the left one stands for the
  // whole unit.
  if (IsFullSizeContent(code)) return DrawFormat(canvas, layout.left, {unit, Half::Full});
  DrawHalves(canvas, layout, unit);
  DrawHalfDivider(canvas, code);
}

}  // namespace k40::deck
