/*
 * Draws the maintenance page as a fixed picture that reads no state, with the control pages key
 * shown as selected.
 */
#include "displays/units/buttons.h"
#include "displays/units/synoptics/pages.h"

namespace k40::deck {
namespace {

constexpr const char* kControlPages[] = {
    "AIRPLANE CONFIG DATA (AC0)",
    "ELEC SYS IND & CTRL  (ESIC)",
    "FLIGHT DECK ACCESS    (FDAS)",
    "MISC SYSTEM CTRLS     (MSC)",
};

}  // namespace

void DrawMaintPage(Canvas& canvas) {
  // The row starts at 58 because the SYS MENU key, drawn beforehand, takes 2 to 54.
  DrawMfdButton(canvas, {58, 4, 52, 20}, "    MAINT\nDATA PGS");
  DrawMfdButton(canvas, {114, 4, 52, 20}, "  LATCHED\nMSG ERASE");
  DrawMfdButton(canvas, {170, 4, 52, 20}, "    MAINT\nCTRL PGS", {.selected = true});
  DrawMfdButton(canvas, {226, 4, 52, 20}, "  CENTRAL\n    MAINT");
  canvas.Text("MAINT CTRL PGS", {116, 54}, Bold(12));

  int y = 97;
  for (const char* label : kControlPages) {
    DrawMfdButton(canvas, {6, y, 155, 20}, label);
    // Keys are 20 high, which leaves a gap of 4.
    y += 24;
  }
}

}  // namespace k40::deck
