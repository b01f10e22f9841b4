/*
 * Paints a fixed page of CB keys and two boxed fields; it reads no aircraft state, so repeated
 * calls ask for the same picture.
 */
#include "displays/units/buttons.h"
#include "displays/units/synoptics/pages.h"

namespace k40::deck {
namespace {

constexpr FixedText kKeys[] = {
    {"FLIGHT\nDECK CB", {58, 4}}, {"CB BY\nSTATE", {170, 4}},    {"CB\nSEARCH", {226, 4}},
    {"CB BY\nATA", {2, 28}},      {"CB BY\nLOCATION", {58, 28}}, {"RECENT\nUSED CB", {114, 28}},
};

}  // namespace

void DrawCbPage(Canvas& canvas) {
  for (const FixedText& key : kKeys) DrawMfdButton(canvas, {key.at.x, key.at.y, 52, 20}, key.text);
  // This key fills the gap that kKeys leaves in its top row between 58 and 170, and is the one
  // drawn as selected.
  DrawMfdButton(canvas, {114, 4, 52, 20}, "  OPEN/\n TRIP CB", {.selected = true});

  canvas.Rectangle({170, 28, 52, 21}, {Cyan(), 2});
  canvas.Text("CB CUSTOM\nLIST", {171, 28}, Regular(9, Cyan()));
  canvas.Rectangle({226, 28, 52, 21}, {Cyan(), 2});

  canvas.Text("OPEN/\nTRIP CB", {116, 54}, Regular(10));
  canvas.Text("NO CIRCUIT PROTECTION DEVICE FOUND", {1, 117}, Regular(10));
}

}  // namespace k40::deck
