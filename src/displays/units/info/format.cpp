/*
 * Draws the tabbed INFO format and passes clicks to its pages, both driven by the table kTabs. The
 * selected tab lives in info_format, not in the window, so each window showing this format has the
 * same page. The other functions are the buttons, arrows, separators and scratchpad that the pages
 * share.
 */
#include "displays/units/info/format.h"

#include "cdu/state.h"
#include "displays/units/info/pages.h"
#include "displays/units/info/state.h"

namespace k40::deck {
namespace {

constexpr Color kArrowGrey{86, 94, 103};

// The click handler may be null, for a page that takes no clicks; draw is called untested and must
// be set.
struct Tab {
  InfoTab id;
  InfoButton button;
  void (*draw)(Canvas&, DuWindow);
  void (*click)(DuPoint, DuWindow);
};

// clang-format off
constexpr Tab kTabs[] = {
    {InfoTab::Airport, {"INFO", {2, 2, 43, 20}, {2, 44, 0, 24}, {2, 46, 2, 23}},
     DrawInfoAirportPage, nullptr},
    {InfoTab::Options, {"ZX CONFIG", {49, 2, 60, 20}, {51, 108, 0, 24}, {50, 108, 2, 23}},
     DrawInfoOptionsPage, OnInfoOptionsClick},
    {InfoTab::ApproachReposition, {"APP CONFIG", {113, 2, 60, 20}, {115, 172, 0, 24}, {113, 174, 2, 23}},
     DrawApproachRepositionPage, OnApproachRepositionClick},
    {InfoTab::JumpAhead, {"JUMP AHEAD", {177, 2, 60, 20}, {178, 239, 0, 24}, {177, 239, 2, 23}},
     DrawJumpAheadPage, OnJumpAheadClick},
};
// clang-format on

}  // namespace

void DrawInfoButton(Canvas& canvas, DuWindow window, const InfoButton& button, MfdButtonLook look) {
  const Rect& key = button.key;
  DrawMfdButton(canvas, key, button.label, look);
  DrawCursorFrame(canvas, window, button.hover, {key.x, key.y, key.width + 1, key.height + 1});
}

void DrawInfoSeparator(Canvas& canvas, double y, Color color) { canvas.Line({1, y}, {kHalfWidth, y}, {color, 2}); }

// The tip decides the direction: a base at y 98 with its tip at 90 points up. An inactive arrow is
// an outline only.
void DrawInfoArrow(Canvas& canvas, Point base, Point tip, bool active) {
  const Point corners[] = {tip, base + Point{4, 0}, base + Point{-4, 0}};
  if (active) return canvas.FillPolygon(corners, Dimmed(kArrowGrey));
  canvas.Polygon(corners, {Cyan(), 2});
}

void DrawInfoScratchpad(Canvas& canvas, DuWindow window, int width) {
  const Cdu& cdu = cdus[window.PilotSide()];
  const Rect box{40, 404, width, 16};
  canvas.FillRectangle({0, 402, kHalfWidth, 22}, PanelGrey());
  canvas.FillRectangle(box, cdu.keyboard_capture ? EntryPurple() : Black());
  canvas.Rectangle(box, EntryFrame());
  DrawCursorFrame(canvas, window, {42, 40 + width, 402, 419}, box);

  const auto scope = canvas.Save();
  // Keeps a long entry inside the box; the clip ends with the scope.
  canvas.Clip(box);
  canvas.Text(cdu.scratchpad, {41, 406}, InfoText());
}

void DrawInfoFormat(Canvas& canvas, DuWindow window) {
  for (const Tab& tab : kTabs) {
    const bool selected = tab.id == info_format.info_page_tab;
    DrawInfoButton(canvas, window, tab.button, {.selected = selected});
    if (selected) tab.draw(canvas, window);
  }
  if (info_format.info_page_tab != InfoTab::Airport) info_format.info_airport_shown = InfoAirport::None;
}

void OnInfoClick(DuPoint point, DuWindow window) {
  for (const Tab& tab : kTabs) {
    if (tab.button.click.Contains(point)) info_format.info_page_tab = tab.id;
    // Tested after the tab may have changed, so the click that opens a page also reaches that
    // page's handler. Page zones must therefore stay clear of the tab strip, y 0 to 24.
    if (tab.id == info_format.info_page_tab && tab.click) tab.click(point, window);
  }
}

}  // namespace k40::deck
