/*
 * Draws the checklist format and routes its clicks, with `checklists.next_normal_checklist` as the
 * page to show. Drawing reads that page, a click changes it or goes on to the page's own handler,
 * and UpdateNextNormalChecklist sets it to the first checklist still due. A new page appears at
 * the next draw.
 */
#include "displays/units/checklists/format.h"

#include <algorithm>

#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "displays/units/checklists/normal_checklists.h"
#include "displays/units/checklists/pages.h"
#include "fmc/guidance_state.h"

namespace k40::deck {
namespace {

using enum ChecklistPage;

constexpr double kEngineRunningN2 = 40;  // percent
constexpr double kAirborneFt = 50;
constexpr double kDescentChecklistDueFt = 10000;  // above the ground

constexpr DuZone kNormalMenuKey{1, 92, 0, 22};
constexpr DuZone kResetsKey{93, 185, 0, 22};
// These two answer even on pages that do not draw them.
constexpr DuZone kNormalKey{6, 58, 383, 412};
// Overlaps the CHKL RESET zone, so the page decides: a click at x 230, y 400 resets a checklist
// but leaves a menu.
constexpr DuZone kExitMenuKey{221, 267, 383, 412};

// Approach, Landing, Shutdown and Secure fall to the default, so they leave the sequence by
// completion alone. On the ground Descent counts as overtaken, because the radio altitude is below
// 10000 ft there.
bool IsOvertakenByFlight(ChecklistPage page) {
  const bool airborne = flight.radio_altitude > kAirborneFt;
  const auto running = [](Side engine) { return ReadEngineN2(engine) > kEngineRunningN2; };
  switch (page) {
    case Preflight:
    case BeforeStart: return airborne || std::ranges::any_of(kSides, running);
    case BeforeTaxi:
    case BeforeTakeoff: return airborne;
    case AfterTakeoff: return vnav.tod;
    case Descent: return flight.radio_altitude < kDescentChecklistDueFt;
    default: return false;
  }
}

// With nothing complete and an engine above 40% N2 on the ground, numbers 1 and 2 are passed over
// and BeforeTaxi is due.
ChecklistPage DueChecklist() {
  for (int number = 1; number <= kNormalChecklistCount; ++number) {
    const ChecklistPage page{number};
    if (!checklists[page].chkl_complete && !IsOvertakenByFlight(page)) return page;
  }
  return NormalMenu;
}

void DrawChecklistMenuBar(Canvas& canvas, ChecklistPage page, DuWindow window) {
  DrawMfdButton(canvas, {1, 2, 90, 20}, "NORMAL MENU", {.selected = page >= Descent && page <= NormalMenu});
  DrawMfdButton(canvas, {95, 2, 90, 20}, "RESETS", {.selected = page == Resets});
  if (page == NonNormalMenu) {
    DrawMfdButton(canvas, {189, 2, 90, 20}, "NON-NORMAL MENU", {.selected = true});
  } else {
    canvas.Rectangle({189, 2, 91, 20}, {Cyan(), 2});
    canvas.Text("NON-NORMAL MENU", {189, 8}, Bold(9.5, Cyan()));
  }
  DrawChecklistCursorBox(canvas, window, {1, 94, 2, 22}, {1, 2, 92, 22});
  DrawChecklistCursorBox(canvas, window, {95, 183, 2, 22}, {95, 2, 92, 22});
}

}  // namespace

void DrawChecklistFormat(Canvas& canvas, DuWindow window) {
  const ChecklistPage page = checklists.next_normal_checklist;
  DrawChecklistMenuBar(canvas, page, window);
  if (IsNormalChecklist(page)) DrawNormalChecklist(canvas, page, window);
  if (page == NormalMenu) DrawNormalMenu(canvas, window);
  if (page == Resets) DrawChecklistResets(canvas, window);
  if (page == NonNormalMenu) DrawNonNormalMenu(canvas);
}

void OnChecklistClick(DuPoint point) {
  // A reference, so the assignments below write straight to the shared page.
  ChecklistPage& page = checklists.next_normal_checklist;
  if (kNormalMenuKey.Contains(point)) {
    page = NormalMenu;
  } else if (kResetsKey.Contains(point)) {
    page = Resets;
  } else if (kNormalKey.Contains(point)) {
    UpdateNextNormalChecklist();
  } else if (IsNormalChecklist(page)) {
    ClickNormalChecklist(page, point);
  } else if (kExitMenuKey.Contains(point) && (page == NormalMenu || page == Resets)) {
    page = Menu;
  } else if (page == NormalMenu) {
    ClickNormalMenu(point);
  }
}

void UpdateNextNormalChecklist() { checklists.next_normal_checklist = DueChecklist(); }

}  // namespace k40::deck
