/*
 * Draws the ND's on-screen keys: MAP, PLAN and MENU at the top, and in PLAN also the centring keys
 * and the pick key below. Positions that differ between half and full size come from a BarLayout,
 * the rest are fixed. Drawing also changes state, as a filled scratchpad ends a pending pick.
 */
#include "cdu/state.h"
#include "displays/nd/display.h"
#include "displays/nd/state.h"
#include "displays/palette.h"
#include "displays/units/buttons.h"

namespace k40::deck {
namespace {

// Keys are placed from the middle of the window, at this height.
constexpr int kOriginY = 235;

struct BarLayout {
  int map_x;
  int plan_x;
  int menu_x;
  Point dashes;
  Point pick_text;
  int pick_text_size;
};
constexpr BarLayout kHalfBar{-134, -30, 90, {35, 170}, {108, 160}, 11};
constexpr BarLayout kFullBar{-104, 0, 235, {34, 170}, {108, 163}, 10};

// A point can only be picked into an empty scratchpad.
void DrawPickKey(Canvas& canvas, const BarLayout& layout, bool available, bool armed) {
  // Armed matters only while the key is available, since the caller has already cleared the mode
  // otherwise.
  if (available) return DrawMfdButton(canvas, {105, 160, 30, 20}, armed ? "CANCEL" : "PICK\n WPT", {.compact = armed});
  canvas.Rectangle({105, 160, 30, 24}, {Cyan(), 2});
  canvas.Text("PICK\n WPT", layout.pick_text, Bold(layout.pick_text_size, Cyan()));
}

void DrawCentringKeys(Canvas& canvas, const BarLayout& layout, const NdSettings& nd) {
  canvas.Lines({{-137, 156}, {-137, 150}, {-85, 150}}, White());
  canvas.Lines({{40, 150}, {88, 150}, {88, 156}}, White());
  canvas.Text("MAP CENTERING", {-65, 145}, Bold(13));
  DrawMfdButton(canvas, {-135, 160, 50, 20}, "AIRPLANE");
  DrawMfdButton(canvas, {-79, 160, 50, 20}, "DEST");
  DrawMfdButton(canvas, {-23, 160, 50, 20}, "CURSOR", {.selected = nd.nd_cursor_on});
  DrawMfdButton(canvas, {33, 160, 50, 20}, "CTR ON");
  // Drawn after the CTR ON key because the dashes start inside its rectangle, which would cover
  // them.
  canvas.Text("------", layout.dashes, Bold(13));
}

}  // namespace

void DrawNdMenuBar(Canvas& canvas, DuWindow window) {
  const BarLayout& layout = window.IsFullSize() ? kFullBar : kHalfBar;
  NdSettings& nd = nd_settings[window.PilotSide()];
  const bool can_pick = cdus[window.PilotSide()].scratchpad.empty();
  // This comes before the return for MAP, so a pick is dropped in either mode, and before the pick
  // key reads the flag.
  if (!can_pick) nd.nd_centering_mode = false;

  // The shift is still in force on return, so a caller that draws more must save the canvas around
  // this call.
  canvas.Translate({(window.IsFullSize() ? kDuWidth : kHalfWidth) / 2, kOriginY});
  const bool map = nd.nd_mode == NdMode::Map;
  DrawMfdButton(canvas, {layout.map_x, -233, 100, 20}, "MAP", {.selected = map});
  DrawMfdButton(canvas, {layout.plan_x, -233, 100, 20}, "PLAN", {.selected = !map});
  DrawMfdButton(canvas, {layout.menu_x, -233, 40, 20}, "MENU", {.selected = nd.nd_menu});
  if (map) return;
  DrawCentringKeys(canvas, layout, nd);
  DrawPickKey(canvas, layout, can_pick, nd.nd_centering_mode);
}

}  // namespace k40::deck
