/*
 * Turns clicks, ENTER and direct key presses into changes of one side's Cdu. A click is resolved
 * to a key code and goes through PressCduKey, while ENTER takes the focused key; for the key bar
 * both meet in RunKeyBarKey. A line-select key is only recorded as pending here. The pressed looks
 * and the CLR MSG press run on timers that CountDownCduKeyFlashes advances.
 */
#include "cdu/frame/key_presses.h"

#include "cdu/cdu.h"
#include "cdu/frame/key_bar.h"
#include "cdu/keypad.h"
#include "cdu/pages/init/init_ref_index.h"
#include "cdu/pc_keyboard.h"
#include "cdu/route_pages_state.h"
#include "common/messages.h"
#include "displays/nd/state.h"
#include "navdata/alternates.h"
#include "route/segments.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

struct PageKey {
  CduKeyCode key;
  CduPageId page;
  int Cdu::*page_number = nullptr;  // starts again at 1
};

// A key without a row, such as Exec or PrevPage, leaves the page shown as it is.
constexpr PageKey kPageKeys[] = {
    {InitRef, CduPageId::PerfInit},
    {Rte, CduPageId::Rte, &Cdu::rte_page},
    {DepArr, CduPageId::DepArrIndex},
    {Altn, CduPageId::AltnList},
    {Vnav, CduPageId::Vnav},
    {Fix, CduPageId::FixInfo, &Cdu::fix_page},
    {Legs, CduPageId::Legs, &Cdu::legs_page},
    {Hold, CduPageId::RteHold, &Cdu::hold_page},
    {Prog, CduPageId::Progress},
    {NavRad, CduPageId::NavRadio},
};

// With no hold in the route, HOLD opens LEGS in its HoldAt mode instead of the hold page. It must
// run after the table loop, which has just set RteHold.
void AskForHoldFix(Cdu& cdu) {
  cdu.fms_page = CduPageId::Legs;
  cdu.legs_page = 1;
  nd_settings[cdu.side].nd_plan_center_leg = 0;
  route_pages.legs_page_mode = LegsPageMode::HoldAt;
}

// What a key of the key bar does, however it is pressed.
void RunKeyBarKey(Cdu& cdu, CduKeyCode key) {
  // Tested before the loop sets the page to Rte, so the segments are rebuilt on entering the page
  // but not on pressing RTE again there.
  if (key == Rte && cdu.fms_page != CduPageId::Rte) RebuildRouteSegments();
  for (const PageKey& page_key : kPageKeys) {
    if (page_key.key != key) continue;
    cdu.fms_page = page_key.page;
    if (page_key.page_number) cdu.*page_key.page_number = 1;
  }
  if (key == Hold && HoldCount() == 0) AskForHoldFix(cdu);
  if (key == Exec) OnFmcExecKey(cdu.side);
  if (key == PrevPage) cdu.prev_page_key = true;
  if (key == NextPage) cdu.next_page_key = true;
  cdu.Flash(key);
}

// A click does a little more than ENTER.
void ClickKeyBarKey(Cdu& cdu, CduKeyCode key) {
  // Read before RunKeyBarKey, after which the page would be Legs whichever page LEGS was pressed
  // on.
  const bool leaves_hold_at =
      key == Legs && cdu.fms_page == CduPageId::Legs && route_pages.legs_page_mode == LegsPageMode::HoldAt;
  if (leaves_hold_at) route_pages.legs_page_mode = LegsPageMode::Normal;

  RunKeyBarKey(cdu, key);
  if (key == InitRef) SelectInitRefPage(cdu);
  if (key == Prog) cdu.progress_page = 1;
  if (key == Altn) {
    cdu.altn_page = 1;
    BuildAlternateList();
  }
  if (key != Exec && key != PrevPage && key != NextPage) PrimeCduPageKey(cdu.side);
}

}  // namespace

void EnterOnKeyBar(Cdu& cdu) {
  const CduKeyCode key = cdu.focus_key;
  const bool captain = cdu.side == Side::Capt;
  RunKeyBarKey(cdu, key);
  if (captain && key == Altn) cdu.altn_page = 1;
  // The captain's focus stays on a paging key, so ENTER can be repeated to turn several pages.
  const bool keeps_focus = captain && (key == PrevPage || key == NextPage);
  if (!keeps_focus) cdu.focus_key = None;
}

void PressCduKey(Side side, CduKeyCode key) {
  Cdu& cdu = cdus[side];
  if (IsKeyBarKey(key)) ClickKeyBarKey(cdu, key);
  if (!IsLineKey(key)) return;
  cdu.lsk = key;
  cdu.Flash(key);
  if (side == Side::Capt && key == R1) cdu.clicked_lsk = key;
}

void ClickCdu(Side side, DuPoint point) {
  // A point on no key gives None, which PressCduKey ignores.
  PressCduKey(side, CduKeyAt(point));
  if (kCduScratchpadZone.Contains(point)) ToggleCduKeyboardCapture(side);
  if (kCduClrMsgZone.Contains(point) && !message_queues.fms_messages[side].empty()) {
    // The click only starts the timer; the message is removed when the countdown ends.
    cdus[side].clr_msg_flash.Start(kCduKeyFlash);
  }
}

void CountDownCduKeyFlashes(RealSeconds frame) {
  for (const Side side : kSides) {
    Cdu& cdu = cdus[side];
    for (RealCountdown& flash : cdu.key_flash) flash.Run(frame);
    if (cdu.clr_msg_flash.Run(frame)) ClearNewestFmcMessage(side);
  }
}

}  // namespace k40::deck
