/*
 * Draws the EICAS format by calling the element drawers in turn on one canvas, from the header to
 * the crew alert messages.
 */
#include "displays/instruments/eicas.h"

#include "controls/state/efis.h"
#include "displays/instruments/eicas/elements.h"

namespace k40::deck {
namespace {

void DrawStatusBlocks(Canvas& canvas) {
  const auto scope = canvas.Save();
  // The blocks count from this origin: their {50, 173} lands at {155, 378} of the format.
  canvas.Translate({105, 205});
  DrawCabinPressureBlock(canvas);
  DrawFuelAndWeightBlock(canvas);
  DrawGearIndication(canvas);
  DrawFlapIndication(canvas);
  DrawStabilizerTrim(canvas);
  DrawRudderTrim(canvas);
}

}  // namespace

void DrawEicas(Canvas& canvas) {
  DrawEicasHeader(canvas);
  DrawEngineDials(canvas);
  if (glareshield.eicas_eng_button) DrawSecondaryEngineIndications(canvas);
  DrawStatusBlocks(canvas);
  DrawCrewAlertMessages(canvas);
}

}  // namespace k40::deck
