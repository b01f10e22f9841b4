/*
 * Draws one normal checklist and acts on clicks in it. Both paths work on the global `checklists`:
 * a click changes item states, and the next draw finds the current item, senses the closed-loop
 * items and sets the completion flag before it paints anything. Progress therefore moves on while
 * the page is being drawn, not in between.
 */
#include <algorithm>

#include "controls/state/sounds.h"
#include "displays/units/checklists/normal_checklists.h"
#include "displays/units/checklists/pages.h"
#include "displays/units/shapes.h"
#include "fmc/guidance_state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using enum ChecklistItemState;

constexpr int kRowPitch = 30;
constexpr int kSecondLineHeight = 10;

// Items 1 to N.
std::span<ChecklistItemState> ItemStates(ChecklistPage page) {
  // Skips entry 0, so row r of this span is item r + 1. The longest list, with eight items, uses
  // entries 1 to 8 of the 12 slots.
  return std::span(checklists[page].chkl_items).subspan(1, NormalChecklistOf(page).items.size());
}

void OverrideItem(ChecklistPage page) { checklists[page].chkl_items.at(checklists[page].chkl_current) = Overridden; }

// Done items are overwritten too, so DrawCompletionBand then finds none and shows the overridden
// band.
void OverrideChecklist(ChecklistPage page) {
  std::ranges::fill(ItemStates(page), Overridden);
  checklists[page].chkl_complete = true;
}

// The flag must be cleared here because UpdateProgress can set it but does not clear it.
// Closed-loop items whose condition still holds are ticked again at the next draw.
void ResetChecklist(ChecklistPage page) {
  std::ranges::fill(ItemStates(page), Open);
  checklists[page].chkl_complete = false;
}

// Rect is x, y, width, height, while DuZone is left, right, top, bottom: the key at x 66 with
// width 45 hovers from 66 to 111.
struct BottomKey {
  const char* label;
  Rect key;
  DuZone hover;
  DuZone click;
  void (*press)(ChecklistPage);
};
constexpr BottomKey kBottomKeys[] = {
    {"ITEM\nOVRD", {66, 385, 45, 25}, {66, 111, 384, 411}, {66, 113, 383, 412}, OverrideItem},
    {"CHKL\nOVRD", {141, 385, 45, 25}, {141, 188, 384, 411}, {141, 188, 383, 412}, OverrideChecklist},
    {"CHKL\nRESET", {201, 385, 45, 25}, {200, 248, 384, 411}, {201, 248, 383, 412}, ResetChecklist},
};

bool HasOpenItem(ChecklistPage page) { return std::ranges::count(ItemStates(page), Open) > 0; }

// The frame stays on the last item when none is open, and only the crew takes a completion back.
void UpdateProgress(ChecklistPage page) {
  const auto items = NormalChecklistOf(page).items;
  const auto states = ItemStates(page);
  // Searched before the sensing below, so the frame moves past a closed-loop item one draw after
  // it is ticked. States Done, Done, Open give offset 2 and item 3.
  const auto first_open = std::ranges::find(states, Open);
  if (first_open != states.end()) checklists[page].chkl_current = 1 + static_cast<int>(first_open - states.begin());
  for (int row = 0; row < Count(items); ++row) {
    // An override outlasts the sensing; any other closed-loop state follows the aircraft in both
    // directions.
    if (items[row].is_done && states[row] != Overridden) states[row] = items[row].is_done() ? Done : Open;
  }
  if (!HasOpenItem(page)) checklists[page].chkl_complete = true;
}

void DrawTitle(Canvas& canvas, ChecklistPage page) {
  const NormalChecklist& checklist = NormalChecklistOf(page);
  canvas.Text(checklist.title, {checklist.title_x, kChecklistTitleY}, Bold(page == ChecklistPage::Preflight ? 11 : 10));
  const double marker_y = kChecklistTitleY + 5;
  FillMarkerQuad(canvas, {checklist.left_marker_x, marker_y}, White());
  FillMarkerQuadLeft(canvas, {checklist.right_marker_x, marker_y}, White());
}

// Closed-loop items get no box, so an overridden one shows by its cyan text alone.
void DrawItem(Canvas& canvas, const ChecklistItem& item, ChecklistItemState state, int y) {
  if (!item.is_done && state == Overridden) canvas.Rectangle({6, y, 17, 17}, {Cyan(), 2});
  if (!item.is_done && state != Overridden) DrawMfdButton(canvas, {6, y, 15, 15});
  if (state == Done) DrawChecklistTick(canvas, {8, y + 7});
  const Color color = state == Done ? Green() : state == Overridden ? Cyan() : White();
  canvas.Text(item.text, {31, y + 5}, Bold(10, color));
}

void DrawItems(Canvas& canvas, ChecklistPage page, DuWindow window) {
  const auto items = NormalChecklistOf(page).items;
  int y = 50;
  for (int row = 0; row < Count(items); ++row) {
    const ChecklistItem& item = items[row];
    DrawItem(canvas, item, ItemStates(page)[row], y);
    if (checklists[page].chkl_current == row + 1) {
      canvas.Rectangle({26, y, 253, item.box_height}, {White(), 2});
    }
    // The second preflight item has two lines, so the rows of that page start at 50, 80, 120 and
    // 150.
    const int extra = std::string_view(item.text).find('\n') == std::string_view::npos ? 0 : kSecondLineHeight;
    DrawChecklistCursorBox(canvas, window, {1, 281, y - 5, y + 21 + extra}, {1, y - 5, 278, 26 + extra});
    y += kRowPitch + extra;
  }
}

// Expects no open item. One Done item among overridden ones is enough for the green band.
void DrawCompletionBand(Canvas& canvas, ChecklistPage page) {
  const Point label{91, 336};
  if (std::ranges::count(ItemStates(page), Done) == 0) {
    DrawCapsuleFrame(canvas, {96, 334, 110, 12}, kTransparent, CapsuleFill::Cyan);
    canvas.Text("CHECKLIST OVERRIDDEN", label, Bold(10));
  } else {
    DrawCapsuleFrame(canvas, {91, 334, 107, 12}, nominal::kGreen, CapsuleFill::Green);
    canvas.Text("CHECKLIST COMPLETE", label, Bold(10));
  }
}

void DrawBottomKeys(Canvas& canvas, DuWindow window) {
  const auto draw = [&](const char* label, Rect key, DuZone hover) {
    DrawMfdButton(canvas, key, label);
    DrawChecklistCursorBox(canvas, window, hover, {key.x, key.y, key.width + 1, key.height + 1});
  };
  draw("NORMAL", {6, 385, 50, 25}, {6, 57, 384, 411});
  for (const BottomKey& key : kBottomKeys) draw(key.label, key.key, key.hover);
}

// The rows are evenly spaced for clicks, even below an item of two lines.
void ToggleItemAt(ChecklistPage page, DuPoint point) {
  int top = 43;
  for (ChecklistItemState& state : ItemStates(page)) {
    if (DuZone{5, 275, top, top + 26}.Contains(point)) {
      // Done and Overridden both reopen. A closed-loop item set here is sensed afresh at the next
      // draw.
      state = state == Open ? Done : Open;
      if (state == Open) checklists[page].chkl_complete = false;
    }
    top += kRowPitch;
  }
}

// Working through the first two checklists prompts the pilot flying to speak.
void RequestBriefing(ChecklistPage page, DuPoint point) {
  if (flight_log.fplog_mode >= LogPhase::Takeoff) return;
  // In the click rows, y 73 to 159 spans items 2 to 4, and 73 to 189 below spans items 2 to 5, so
  // ticking the first item requests nothing.
  if (page == ChecklistPage::Preflight && !sounds.welcome_brief_played && DuZone{5, 275, 73, 159}.Contains(point)) {
    sounds.click_sound_request = ClickCode::WelcomeBrief;
  }
  if (page == ChecklistPage::BeforeStart && !sounds.pilot_brief_played && DuZone{5, 275, 73, 189}.Contains(point)) {
    sounds.click_sound_request = ClickCode::PilotBrief;
  }
}

}  // namespace

void DrawNormalChecklist(Canvas& canvas, ChecklistPage page, DuWindow window) {
  UpdateProgress(page);
  DrawTitle(canvas, page);
  DrawItems(canvas, page, window);
  // Judged by the item states, not by chkl_complete, which stays set when a finished checklist is
  // opened again from the menu.
  if (!HasOpenItem(page)) DrawCompletionBand(canvas, page);
  DrawBottomKeys(canvas, window);
}

void ClickNormalChecklist(ChecklistPage page, DuPoint point) {
  for (const BottomKey& key : kBottomKeys) {
    if (key.click.Contains(point)) return key.press(page);
  }
  ToggleItemAt(page, point);
  RequestBriefing(page, point);
}

}  // namespace k40::deck
