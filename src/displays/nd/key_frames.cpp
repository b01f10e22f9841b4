/*
 * Frames the navigation display's clickable keys under the cursor. DrawNdFrame picks the half-size
 * or full-size table, then uses the pilot side's settings to decide which keys exist at the
 * moment: the menu bar in either mode, the centring keys outside MAP mode, and the menu lines with
 * their exit key while the overlay menu is open. Nothing here changes a setting or handles a
 * click.
 */
#include <span>

#include "cdu/state.h"
#include "displays/nd/display.h"
#include "displays/nd/state.h"
#include "displays/units/buttons.h"

namespace k40::deck {
namespace {

// The two members order their numbers differently: a zone is left, right, top, bottom, a frame is
// x, y, width, height. So zone {110, 211, 2, 22} goes with frame {110, 2, 101, 22}, as 211 - 110 =
// 101.
struct KeyFrame {
  DuZone zone;
  Rect frame;
};

struct FrameLayout {
  KeyFrame menu_bar[3];
  KeyFrame centring[5];  // PICK WPT last
  int menu_left;         // of the overlay menu's lines
  KeyFrame map_exit;
  KeyFrame plan_exit;
};

constexpr FrameLayout kHalfFrames{
    .menu_bar = {{{7, 108, 2, 22}, {7, 2, 101, 22}},
                 {{110, 211, 2, 22}, {110, 2, 101, 22}},
                 {{230, 271, 2, 22}, {230, 2, 41, 22}}},
    .centring = {{{6, 56, 394, 416}, {6, 395, 52, 22}},
                 {{62, 114, 394, 416}, {62, 395, 52, 22}},
                 {{117, 170, 394, 416}, {118, 395, 52, 22}},
                 {{173, 227, 394, 416}, {174, 395, 52, 22}},
                 {{246, 279, 394, 416}, {246, 395, 32, 22}}},
    .menu_left = 215,
    .map_exit = {{215, 277, 297, 315}, {225, 297, 33, 18}},
    .plan_exit = {{226, 259, 169, 187}, {225, 169, 33, 18}},
};

constexpr FrameLayout kFullFrames{
    .menu_bar = {{{178, 279, 2, 22}, {178, 2, 101, 22}},
                 {{283, 384, 2, 22}, {283, 2, 101, 22}},
                 {{518, 559, 2, 22}, {518, 2, 41, 22}}},
    .centring = {{{146, 198, 392, 416}, {146, 394, 52, 23}},
                 {{203, 255, 392, 416}, {203, 394, 52, 23}},
                 {{259, 311, 392, 416}, {259, 394, 52, 23}},
                 {{316, 368, 392, 416}, {316, 394, 52, 23}},
                 {{386, 419, 392, 416}, {386, 394, 33, 23}}},
    .menu_left = 498,
    .map_exit = {{498, 560, 297, 313}, {508, 297, 33, 18}},
    .plan_exit = {{508, 541, 169, 187}, {508, 169, 33, 18}},
};

// Kept ascending because FrameMenuLine stops at the first line hit. Lines are 16 high, so the one
// at 58 ends at 74, just where the next begins.
constexpr int kMapLineTops[] = {36, 58, 74, 95, 113, 131, 150, 168, 186, 210, 228};
constexpr int kPlanLineTops[] = {44, 62, 81, 99};
constexpr Size kMenuLine{62, 16};

void DrawFrames(Canvas& canvas, DuWindow window, std::span<const KeyFrame> keys) {
  for (const KeyFrame& key : keys) DrawCursorFrame(canvas, window, key.zone, key.frame);
}

// Where two lines overlap, the upper one is framed.
void FrameMenuLine(Canvas& canvas, DuWindow window, int left, std::span<const int> tops) {
  for (const int top : tops) {
    const DuZone zone{left, left + kMenuLine.width, top, top + kMenuLine.height};
    if (window.CursorIn(zone))
      return DrawCursorFrame(canvas, window, zone, {left, top, kMenuLine.width, kMenuLine.height});
  }
}

}  // namespace

void DrawNdFrame(Canvas& canvas, DuWindow window) {
  if (window.IsFullSize() && window.IsOutboard()) return;
  const FrameLayout& layout = window.IsFullSize() ? kFullFrames : kHalfFrames;
  const NdSettings& nd = nd_settings[window.PilotSide()];
  const bool map = nd.nd_mode == NdMode::Map;
  DrawFrames(canvas, window, layout.menu_bar);
  if (!map) {
    // Beside a full scratchpad PICK WPT is no key, so nothing would answer the click.
    const bool can_pick = cdus[window.PilotSide()].scratchpad.empty();
    // PICK WPT must stay last in `centring`, since dropping it means taking the first four of five
    // keys.
    DrawFrames(canvas, window, std::span(layout.centring).first(std::size(layout.centring) - (can_pick ? 0 : 1)));
  }
  if (!nd.nd_menu) return;

  // The explicit span keeps the lengths: without it both arrays would decay to bare pointers.
  FrameMenuLine(canvas, window, layout.menu_left, map ? std::span<const int>(kMapLineTops) : kPlanLineTops);
  const KeyFrame& exit = map ? layout.map_exit : layout.plan_exit;
  DrawCursorFrame(canvas, window, exit.zone, exit.frame);
}

}  // namespace k40::deck
