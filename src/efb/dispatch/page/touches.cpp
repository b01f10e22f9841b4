/*
 * Passes one click to the value boxes, load buttons, load agent and number pad in turn. No test
 * ends the search, so the order decides what happens when a click concerns more than one of them.
 * The selected field and the characters typed so far are shared with the drawing code, which shows
 * them on the next frame.
 */
#include <algorithm>

#include "common/config.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/loading.h"
#include "efb/dispatch/page/layout.h"
#include "efb/pages.h"
#include "efb/performance/number_pad.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using namespace dispatch_page;

constexpr std::size_t kLongestEntry = 8;  // what a value box has room for
constexpr int kMostReserveMinutes = 100;

// What was typed goes into the box that it was typed for, whichever box is touched next.
void SelectBox(DispatchField field) {
  // Read before the entry is applied, so the toggle depends on the selection at the moment of the
  // click. The entry must be applied while the old field is still selected. Touching the selected
  // box again closes it.
  const bool was_selected = load_sheet.efb_dispatch_field == field;
  if (!efb.efb_entry.empty()) ApplyDispatchEntry();
  load_sheet.efb_dispatch_field = was_selected ? DispatchField::None : field;
}

void OnLoadAgentButton() {
  if (efb_dispatch.get_pax_flag == LoadAgentState::Proposed) {
    efb_dispatch.get_pax_flag = LoadAgentState::Idle;
    return;
  }
  // Typing and the popup exclude each other: with a field still selected, the drawing code would
  // set a proposal straight back to Idle.
  load_sheet.efb_dispatch_field = DispatchField::None;
  LoadPassengerLoadFactor(route.route_origin, route.route_destination);
}

void OnLoadAgentPopupTouch(const EfbClick& click) {
  if (click.In(BandOf(kAgentLoadButton))) ComputeZeroFuelWeight();
  // LOAD works without an active route, but the reserve minutes do not. They stay between 1 and
  // 100.
  if (!HasActiveRoute()) return;
  int& minutes = load_agent.efb_reserve_minutes;
  if (click.In(BandOf(kFewerMinutesArrow))) minutes = std::max(minutes - 1, 1);
  if (click.In(BandOf(kMoreMinutesArrow))) minutes = std::min(minutes + 1, kMostReserveMinutes);
}

void OnNumberPadKey(std::string_view key) {
  std::string& entry = efb.efb_entry;
  if (key == "%") {
    ApplyDispatchPercentage();
  } else if (key == "CLR") {
    // Removes the last character, not the whole entry.
    if (!entry.empty()) entry.pop_back();
  } else if (key.size() > 1) {
    // Any other key of several characters replaces the entry, without regard to the length limit.
    entry = key;
  } else if (entry.size() < kLongestEntry) {
    // An empty key also ends up here and adds nothing.
    entry += key;
  }
}

}  // namespace

void OnDispatchPageTouch(const EfbClick& click) {
  for (const ValueBox& value : kValueBoxes) {
    if (click.In(BandOf(value.MinusArrow()))) StepDispatchField(value.field, -1, click.mode);
    if (click.In(BandOf(value.box))) SelectBox(value.field);
    if (click.In(value.PlusBand())) StepDispatchField(value.field, 1, click.mode);
  }
  for (const LoadButton& button : kLoadButtons) {
    if (click.In(button.band)) button.press();
  }
  // Tested before the load agent button, which can change this very state.
  if (efb_dispatch.get_pax_flag == LoadAgentState::Proposed) OnLoadAgentPopupTouch(click);
  if (config.calcpayload && click.In(kLoadAgentBand)) OnLoadAgentButton();
  OnNumberPadKey(EfbNumberPadKeyAt(click));
}

}  // namespace k40::deck
