/*
 * Turns presses into what their receivers take: a brightness step, an acknowledged message, or a
 * click at a point on a display unit or a CDU.
 */
#include "controls/actions/side_panels.h"

#include "cdu/cdu.h"
#include "cdu/frame/key_bar.h"
#include "common/flight_data.h"
#include "controls/state/sounds.h"
#include "datalink/state.h"
#include "displays/units/clicks/dispatch.h"
#include "displays/units/state.h"
#include "efb/bezel/keys.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr Frames kStartUpNoticeFrames{2400};

constexpr int kChecklistRows = 7;
constexpr DuPoint kFirstChecklistRow{5, 43};
constexpr int kChecklistRowPitch = 30;

constexpr Point kIntoCduKey{3, 3};  // from its corner

}  // namespace

void OnEfbLeftBrightnessKnob(Click click) {
  if (click != Click::Other) StepEfbBrightness(StepOf(click));
}

void OnCommCancelKey() {
  // This also dismisses the notice that the sound device failed.
  if (frames.sound_warning_steps < kStartUpNoticeFrames) frames.sound_warning_steps = kStartUpNoticeFrames + Frames{1};

  DatalinkMessage* uplink = CurrentAtisUplink();
  if (uplink == nullptr || (uplink->status != "RECEIVED" && uplink->status != "NOT FOUND")) return;
  // Clearing the status makes a second press harmless: it matches neither text and returns early.
  uplink->acknowledged = true;
  uplink->status.clear();
}

void ClickChecklistItem(int item) {
  if (item >= 1 && item <= kChecklistRows) {
    // Item 1 lies at y = 43 and item 3 at 43 + 30 * 2 = 103. The point stays in c_rel, so it also
    // becomes the cursor for a later click.
    display_units.c_rel = {kFirstChecklistRow.x, kFirstChecklistRow.y + kChecklistRowPitch * (item - 1)};
  }
  OnDisplayClick(display_units.c_rel, DisplayUnit::CaptInboard);
}

void ClickCduKeyFromCockpit(Side side, CduKeyCode key) {
  // Keys of other kinds are ignored.
  if (!IsLineKey(key) && !IsKeyBarKey(key)) return;
  const Point point = CduKeyCorner(key) + kIntoCduKey;
  ClickCdu(side, {Truncate(point.x), Truncate(point.y)});
}

}  // namespace k40::deck
