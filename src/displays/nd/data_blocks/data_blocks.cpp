/*
 * Decides which blocks surround the ND map and in what order they are drawn. DrawNdDataBlocks
 * moves the canvas to the blocks' common origin, and DrawLowerBlocks moves it on to the base line,
 * inside a scope that undoes this second shift.
 */
#include "controls/state/electrical.h"
#include "displays/nd/data_blocks/sections.h"
#include "displays/nd/display.h"

namespace k40::deck {
namespace {

int BaseLine(const NdMapView& view) {
  const bool above_vsd = view.vsd && !view.IsPlan();
  if (view.full_size) return above_vsd ? -105 : 32;
  return above_vsd ? 18 : 155;
}

void DrawLowerBlocks(Canvas& canvas, const NdMapView& view) {
  const auto scope = canvas.Save();
  canvas.Translate({0, BaseLine(view)});
  DrawOptionsColumn(canvas, view);
  if (!view.IsPlan()) {
    DrawTurnLogCounter(canvas);
    DrawNavigationPerformance(canvas, view);
  }
  if (IsAnyIrsAligned() && (view.full_size || !view.IsPlan())) DrawVorBlocks(canvas, view);
}

}  // namespace

void DrawNdDataBlocks(Canvas& canvas, DuWindow window) {
  const NdMapView view = NdMapViewOf(window);
  canvas.Translate(DataBlockOrigin(view.full_size));
  // With no IRS aligned, the half-size display keeps these blocks, while the full-size one drops
  // them and shows no speeds either.
  if (IsAnyIrsAligned() || !view.full_size) {
    if (!view.IsPlan()) DrawVerticalDeviation(canvas, view);
    DrawLowerBlocks(canvas, view);
    DrawActiveWaypointBlock(canvas, view);
    DrawRangeBox(canvas, view);
  }
  if (IsAnyIrsAligned()) DrawSpeeds(canvas, view);
  if (view.IsPlan()) {
    DrawPlanMarks(canvas, view);
  } else {
    DrawTrackBox(canvas, view);
  }
  DrawAlignmentOrWind(canvas, view);
}

}  // namespace k40::deck
