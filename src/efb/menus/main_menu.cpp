/*
 * Draws the main menu and turns its keys into page changes. A touch raises the key of the button
 * it hits, and the next draw acts on that key before it paints, so touch and bezel key share one
 * path. The live buttons come from one table that serves the key handling, the drawing and the
 * touch test, while inactive items are only painted. The flight button stands apart because its
 * look depends on the route and on whether a flight is open.
 */
#include "efb/flight.h"
#include "efb/pages.h"

namespace k40::deck {
namespace {

struct MenuButton {
  const char* label;
  int top;
  TouchBand band;
  EfbKey key;
  EfbPage page;
};
constexpr MenuButton kButtons[] = {
    {"DISPATCH", 42, {0, 100, 41, 66}, EfbKey::L1, EfbPage::Dispatch},
    {"PERFORMANCE", 95, {0, 100, 94, 120}, EfbKey::L2, EfbPage::Takeoff},
    {"TERMINAL CHARTS", 148, {0, 100, 148, 172}, EfbKey::L3, EfbPage::TerminalCharts},
};

struct InactiveItem {
  const char* label;
  Point corner;
  int label_x;
};
constexpr InactiveItem kInactiveItems[] = {
    {"VIDEO", {235, 42}, 305},       {"DOCUMENTS", {235, 95}, 276}, {"TERMINAL CHARTS", {235, 148}, 250},
    {"ENROUTE CHARTS", {0, 197}, 5}, {"ROUTE ENTRY", {0, 253}, 5},  {"PILOT UTILITIES", {235, 253}, 255},
    {"DATA LOAD", {235, 305}, 282},  {"IDENT PAGE", {0, 359}, 5},   {"SYSTEM PAGE", {0, 412}, 5},
};

constexpr TouchBand kEnrouteChartsBand{1, 100, 199, 223};
constexpr TouchBand kFlightButtonBand{243, 340, 414, 440};

constexpr Rect ItemBox(Point corner) { return {corner.x, corner.y, 100, 25}; }

void ActOnKey(EfbKey key) {
  if (key == EfbKey::R8) InitializeEfbFlight();
  for (const MenuButton& button : kButtons) {
    if (key != button.key) continue;
    efb.efb_page = button.page;
    // The typed text is shared by the pages, so it is dropped here; otherwise it would turn up in
    // the next page's open box.
    efb.efb_entry.clear();
    // The airport boxes of that page are filled by typing, so it opens with the letter pad
    // showing.
    if (button.page == EfbPage::TerminalCharts) efb.efb_keyboard_shown = true;
  }
}

void DrawFlightButton(const EfbFrame& frame) {
  constexpr Rect kBox = ItemBox({235, 412});
  constexpr Point kLabelAt{247, 420};
  // Without a route the button is drawn inactive and gets no touch outline, whether or not a
  // flight is open.
  if (!EfbHasRoute()) return frame.InactiveButton(kBox, "INITIALIZE FLIGHT", kLabelAt);
  frame.Button(kBox, IsEfbFlightOpen() ? "CLOSE FLIGHT" : "INITIALIZE FLIGHT", kLabelAt);
  frame.TouchOutline(kBox, kFlightButtonBand);
}

}  // namespace

void DrawEfbMainMenu(const EfbFrame& frame) {
  ActOnKey(frame.key);
  frame.Text("MAIN MENU", {145, 0});
  for (const MenuButton& button : kButtons) {
    frame.Button(ItemBox({0, button.top}), button.label, {5, button.top + 8});
    frame.TouchOutline(ItemBox({0, button.top}), button.band);
  }
  for (const InactiveItem& item : kInactiveItems) {
    frame.InactiveButton(ItemBox(item.corner), item.label, {item.label_x, item.corner.y + 8});
  }
  DrawFlightButton(frame);
}

void OnMainMenuTouch(const EfbClick& click) {
  for (const MenuButton& button : kButtons) {
    if (click.In(button.band)) RaiseEfbKey(click.side, button.key);
  }
  if (click.In(kEnrouteChartsBand)) RaiseEfbKey(click.side, EfbKey::L4);
  if (click.In(kFlightButtonBand)) RaiseEfbKey(click.side, EfbKey::R8);
}

}  // namespace k40::deck
