/*
 * Turns one record from a remote viewer into calls to the handlers of the keypad, the lower
 * display unit or the captain's EFB. The record's target picks the device, and its kind tells a
 * key code from a touch. Both devices share one numbering of key codes, but each acts only on its
 * own part of it. Input that may have changed a picture also raises a refresh flag for the viewer.
 */
#include "controls/actions/external_input.h"

#include <algorithm>
#include <string_view>

#include "cdu/keypad.h"
#include "cdu/state.h"
#include "controls/actions/display_select.h"
#include "controls/state/sounds.h"
#include "displays/units/clicks/dispatch.h"
#include "displays/units/state.h"
#include "efb/bezel/keys.h"
#include "efb/charts.h"
#include "efb/state.h"
#include "efb/touch.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using Kind = CduEventData::Kind;
using Target = CduEventData::Target;

// The viewer's key codes. Each name is the first code of its run.
enum RemoteKey {
  // Runs must not overlap, and their lengths come from the arrays below: formats are 1 to 6,
  // numbers 7 to 18, letters 20 to 45 and edit keys 46 to 49. Code 19 belongs to none and does
  // nothing.
  kFormatKeys = 1,
  kNumberKeys = 7,
  kLetterKeys = 20,
  kEditKeys = 46,
  kPrevPage = 50,
  kNextPage,
  kExec,
  kEfbMenu,
  kEfbRedirect,
  kEfbPageUp,
  kEfbPageDown,
  kEfbXfr,
  kEfbEnter,
  kEfbPower,
  kEfbBrighter,
  kEfbDimmer,
  kEfbLineKeys,
  kEfbZoomIn = 78,
  kEfbZoomOut,
  kEfbUp,
  kEfbDown,
  kEfbLeft,
  kEfbRight,
};

constexpr FormatKey kFormats[] = {FormatKey::Sys,  FormatKey::Cdu,  FormatKey::Info,
                                  FormatKey::Chkl, FormatKey::Comm, FormatKey::Nd};
// The order is that of the viewer's codes, so the point is 16 and the zero 17. Moving an entry
// changes what a remote key types.
constexpr char kNumbers[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '0', kKeypadNegPos};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kEdits[] = {kKeypadSp, kKeypadDel, '/', kKeypadClr};

void PressKeypadKey(Side side, int code) {
  if (code < kFormatKeys) return;
  // The code is tried against each run in turn, and HasIndex has to refuse offsets on either side.
  // Code 22 is 21 for the formats, 15 for the numbers and -24 for the edits, but 2 for the
  // letters: C.
  if (HasIndex(kFormats, code - kFormatKeys)) OnLowerMfdKey(side, kFormats[code - kFormatKeys]);
  if (HasIndex(kNumbers, code - kNumberKeys)) OnFmcKey(side, kNumbers[code - kNumberKeys]);
  if (HasIndex(kLetters, code - kLetterKeys)) OnFmcKey(side, kLetters[code - kLetterKeys]);
  if (HasIndex(kEdits, code - kEditKeys)) OnFmcKey(side, kEdits[code - kEditKeys]);
  if (code == kPrevPage) cdus[side].prev_page_key = true;
  if (code == kNextPage) cdus[side].next_page_key = true;
  if (code == kExec) OnFmcExecKey(side);
}

bool IsOnScreen(const CduEventData& event) { return event.x > 0 && event.y > 0; }

// Both viewers show the lower unit, but only the captain's moves its cursor.
void ProcessCduInput(const CduEventData& event, Side side) {
  // A key returns before the refresh flag below, which is raised for touches alone.
  if (event.kind == Kind::Key) return PressKeypadKey(side, event.key_code);
  if (event.kind != Kind::Touch) return;

  if (IsOnScreen(event)) {
    // Set before the click is handled, so the handler finds the cursor already at the touched
    // point.
    if (side == Side::Capt) display_units.l_rel = {event.x, event.y};
    OnDisplayClick({event.x, event.y}, DisplayUnit::Lower);
  }
  // The captain's touch asks for a refresh even when it is off the screen, the first officer's
  // only when it is on it.
  if (IsOnScreen(event) || side == Side::Capt) remote_viewers.cdu_remote_refresh = true;
}

void PressEfbKey(int code) {
  if (code >= kEfbLineKeys && code < kEfbZoomIn) {
    // EFB keys count from 1: code 62 raises key 1 and code 77, the last before zoom in, key 16.
    return RaiseEfbKey(Side::Capt, static_cast<EfbKey>(code - kEfbLineKeys + 1));
  }
  switch (code) {
    case kEfbMenu: return OnEfbMenuKey();
    case kEfbRedirect: return OnEfbRedirectKey();
    case kEfbPageUp: return OnEfbUpKey();
    case kEfbPageDown: return OnEfbDownKey();
    case kEfbXfr: return OnEfbXfrKey();
    case kEfbEnter: return OnEfbEnterKey();
    case kEfbPower: return OnEfbPowerButton(Side::Capt);
    case kEfbBrighter: return StepEfbBrightness(1);
    case kEfbDimmer: return StepEfbBrightness(-1);
    case kEfbZoomIn: return EfbChartZoomIn();
    case kEfbZoomOut: return EfbChartZoomOut();
    case kEfbUp: return EfbChartPanUp();
    case kEfbDown: return EfbChartPanDown();
    case kEfbLeft: return EfbChartPanLeft();
    case kEfbRight: return EfbChartPanRight();
    default: return;
  }
}

void ProcessEfbInput(const CduEventData& event) {
  if (event.kind == Kind::Ignored) return;
  if (event.kind == Kind::Key) PressEfbKey(event.key_code);
  if (event.kind == Kind::Touch) {
    // A touch off the screen leaves without a refresh, while a key gets one even if its code means
    // nothing to the EFB.
    if (!IsOnScreen(event)) return;
    efb.unit[Side::Capt].touch_x = event.x;
    efb.unit[Side::Capt].touch_y = event.y;
    OnEfbClick(event.x, event.y, Side::Capt, EfbTouch::Press);
  }
  remote_viewers.efb_remote_refresh = true;
}

}  // namespace

void ProcessExternalInput(const CduEventData& event) {
  if (event.target == Target::CaptCdu) ProcessCduInput(event, Side::Capt);
  if (event.target == Target::FoCdu) ProcessCduInput(event, Side::Fo);
  if (event.target == Target::CaptEfb) ProcessEfbInput(event);
}

}  // namespace k40::deck
