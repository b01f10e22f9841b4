/*
 * Draws the normal menu, the resets page and the non-normal title, and opens a checklist when its
 * menu key is clicked. Drawing and clicking the normal menu take the key rows from the same
 * MenuRowTop, so the two stay aligned.
 */
#include "displays/units/checklists/normal_checklists.h"
#include "displays/units/checklists/pages.h"

namespace k40::deck {
namespace {

// Numbers start at 1: checklist 1 is at 55, 3 at 105 and 10 at 280.
constexpr int MenuRowTop(int number) { return 55 + 25 * (number - 1); }

// A checklist that was completed still counts as done when the next one is chosen.
void OpenAfresh(ChecklistPage page) {
  checklists.next_normal_checklist = page;
  checklists[page].chkl_items.fill(ChecklistItemState::Open);
  // Zero stands for no item; the next draw finds item 1 open and moves the frame there before
  // painting.
  checklists[page].chkl_current = 0;
}

}  // namespace

void DrawNormalMenu(Canvas& canvas, DuWindow window) {
  canvas.Text("NORMAL MENU", {109, kChecklistTitleY}, Bold(10));
  for (int number = 1; number <= kNormalChecklistCount; ++number) {
    const int top = MenuRowTop(number);
    DrawMfdButton(canvas, {1, top, 135, 20}, NormalChecklistOf(ChecklistPage{number}).title);
    // The frame answers across the row to x 281, while ClickNormalMenu accepts clicks up to 141.
    DrawChecklistCursorBox(canvas, window, {1, 281, top, top + 26}, {1, top, 140, 22});
  }
  DrawMfdButton(canvas, {221, 385, 45, 25}, "EXIT\nMENU");
  DrawChecklistCursorBox(canvas, window, {221, 268, 384, 411}, {221, 385, 46, 26});
}

void ClickNormalMenu(DuPoint point) {
  for (int number = 1; number <= kNormalChecklistCount; ++number) {
    const int top = MenuRowTop(number);
    // Zones are 22 high at a pitch of 25, so at most one matches and the loop need not stop.
    if (DuZone{1, 141, top, top + 22}.Contains(point)) OpenAfresh(ChecklistPage{number});
  }
}

// The keys of this page follow the cursor, but none of them acts.
void DrawChecklistResets(Canvas& canvas, DuWindow window) {
  canvas.Text("RESETS", {125, kChecklistTitleY}, Bold(10));
  canvas.Rectangle({1, 55, 278, 23}, {White(), 2});
  canvas.Text("AIRLINE DATABASE            REVISION", {16, 55}, Bold(10));
  canvas.Text("BF10-0000-00A1              13 FEB 09", {16, 67}, Bold(10));
  canvas.Rectangle({1, 78, 278, 23}, {White(), 2});

  DrawMfdButton(canvas, {1, 105, 137, 20}, "RESET NORMAL");
  canvas.Rectangle({1, 130, 21, 21}, {Cyan(), 2});
  canvas.Text("RESET NON-NORMAL", {24, 134}, Bold(10, Cyan()));
  DrawMfdButton(canvas, {1, 155, 137, 20}, "RESET ALL");

  for (const int top : {105, 130, 155})
    DrawChecklistCursorBox(canvas, window, {1, 140, top, top + 20}, {1, top, 139, 22});
  DrawChecklistCursorBox(canvas, window, {142, 281, 105, 125}, {142, 105, 139, 22});
}

void DrawNonNormalMenu(Canvas& canvas) { canvas.Text("NON-NORMAL MENU", {88, kChecklistTitleY}, Bold(11)); }

}  // namespace k40::deck
