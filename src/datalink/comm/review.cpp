/*
 * Draws the review menu, the lists of flight information uplinks and reminders, and an opened
 * uplink, and handles clicks on them. comm_review_page picks the list, and review_uplink_sel,
 * counted from 1, picks the uplink, with 0 for the list itself. The messages come from the shared
 * datalink lists, whereas page and selections belong to each side.
 */
#include <algorithm>

#include "cdu/state.h"
#include "datalink/comm/pages.h"
#include "datalink/messages.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr DuZone kUplinksKeyZone{95, 186, 89, 116};
constexpr DuZone kRemindersKeyZone{95, 186, 150, 175};
constexpr DuZone kReturnZone{191, 232, 374, 396};
constexpr DuZone kExitZone{237, 278, 374, 396};

using LineZones = std::array<DuZone, 6>;
// Click zones from the top line down. The first three cover the same heights as the boxes from
// LineBox, for example 100 to 126.
constexpr LineZones kUplinkLines{{{10, 272, 100, 126},
                                  {10, 272, 130, 156},
                                  {10, 272, 160, 186},
                                  {10, 272, 188, 206},
                                  {10, 272, 208, 236},
                                  {10, 272, 238, 266}}};
// Shares the lower three zones with the uplink list, so changing those affects both.
constexpr LineZones kReminderLines{
    {{10, 272, 98, 126}, {10, 272, 128, 156}, {10, 272, 158, 186}, kUplinkLines[3], kUplinkLines[4], kUplinkLines[5]}};
// Lines below the third get no highlight, though they can be clicked.
constexpr int kHighlightedLines = 3;

// Counted from 1; 0 for none.
int LineAt(const LineZones& lines, DuPoint point) {
  for (int index = 0; index < Count(lines); ++index) {
    if (lines[index].Contains(point)) return index + 1;
  }
  return 0;
}

constexpr int LineY(int index) { return 100 + 30 * index; }
constexpr Rect LineBox(int index) { return {11, LineY(index), 260, 26}; }

// The items are built at each drawing because two of their flags depend on whether the lists hold
// anything now.
void DrawMenu(CommScreen& screen) {
  const CommMenuItem items[] = {
      {0, 0, "ATC\nUPLINKS..."},
      {1, 0, "FLIGHT INFO\nUPLINKS...", !datalink.atis_uplinks.empty()},
      {2, 0, "SENT..."},
      {0, 1, "ATC\nDOWNLINKS..."},
      {1, 1, "FLIGHT INFO\nDOWNLINKS..."},
      {2, 1, "RECEIVED"},
      {0, 2, "COMM SYSTEM\nMESSAGES..."},
      {1, 2, "REMINDERS", !datalink.crew_reminder_log.empty()},
      {2, 2, "WEATHER..."},
  };
  screen.Text({132, 65}, "REVIEW");
  screen.Menu(items);
}

void DrawList(CommScreen& screen, std::string_view title, const std::vector<DatalinkMessage>& list, int text_drop) {
  screen.Text({96, 65}, title);
  // Stops at the lower edge of the display: a longer list is cut off there, not scrolled.
  for (int index = 0; index < Count(list) && LineY(index) < kDuHeight; ++index) {
    screen.canvas.Rectangle(LineBox(index), {White(), 2});
    screen.Text({11, LineY(index) + text_drop}, list[index].time_stamp + "z   " + list[index].title);
    screen.Text({211, LineY(index) + text_drop}, list[index].status);
  }
  screen.PrintKey();
  screen.SoftKeys({CommSoftKey::Return});
  DrawMfdButton(screen.canvas, {237, 375, 40, 20}, "EXIT\nMENU", {.compact = true});
}

void DrawUplinks(CommScreen& screen) {
  // A selection above 0 replaces the list with the viewer.
  if (screen.state.review_uplink_sel > 0) return DrawCommUplinkViewer(screen);
  DrawList(screen, "FLIGHT INFO UPLINKS", datalink.atis_uplinks, 5);
  for (int index = 0; index < std::min(Count(datalink.atis_uplinks), kHighlightedLines); ++index) {
    screen.Highlight(LineBox(index), {11, 270, LineY(index), LineY(index) + 26});
  }
}

// Serves both lists, with the selection passed by reference. Return steps back one level: it
// clears a selection first, and leads to the menu only when there was none.
void ClickListKeys(DuPoint point, CommSide& state, int& selection) {
  if (kExitZone.Contains(point)) state.comm_page = CommPageId::Blank;
  if (!kReturnZone.Contains(point)) return;
  // Must come before the selection is cleared, or Return would leave the list at once.
  if (selection == 0) state.comm_review_page = ReviewPage::Menu;
  selection = 0;
}

// Opens the uplink on a line, or deletes it if the pilot's CDU has a delete pending. The line
// counts from 1, so a click outside the lines gives 0, becomes index -1 and is turned away.
void ClickUplinkLine(int line, Side side) {
  if (!HasIndex(datalink.atis_uplinks, line - 1)) return;
  int& selection = comm.sides[side].review_uplink_sel;
  if (cdus[side].DeleteRequested()) {
    DeleteDatalinkMessage(line);
    cdus[side].ClearMessage();
    // Uses the count after the deletion. With uplink 3 open and two left, the selection falls to
    // 2; with none left it becomes 0, which closes the viewer.
    selection = std::min(selection, Count(datalink.atis_uplinks));
  } else {
    selection = line;
  }
}

}  // namespace

void DrawCommReviewPage(CommScreen& screen) {
  // An open uplink shows its own time where this stands.
  const bool viewing =
      screen.state.comm_review_page == ReviewPage::FlightInfoUplinks && screen.state.review_uplink_sel > 0;
  if (!viewing) screen.Text({11, 75}, "1848z");
  switch (screen.state.comm_review_page) {
    case ReviewPage::Menu: return DrawMenu(screen);
    case ReviewPage::FlightInfoUplinks: return DrawUplinks(screen);
    case ReviewPage::Reminders: return DrawList(screen, "REMINDERS", datalink.crew_reminder_log, 0);
  }
}

void ClickCommReviewPage(DuPoint point, Side side) {
  CommSide& state = comm.sides[side];
  switch (state.comm_review_page) {
    case ReviewPage::Menu:
      if (kUplinksKeyZone.Contains(point)) state.comm_review_page = ReviewPage::FlightInfoUplinks;
      if (kRemindersKeyZone.Contains(point)) state.comm_review_page = ReviewPage::Reminders;
      return;
    case ReviewPage::FlightInfoUplinks:
      // The line zones end at 266 and the keys start at 374, so one click can't both choose a line
      // and leave the page.
      ClickUplinkLine(LineAt(kUplinkLines, point), side);
      return ClickListKeys(point, state, state.review_uplink_sel);
    case ReviewPage::Reminders:
      // A click beside the lines, or an empty log, leaves the earlier selection unchanged.
      if (const int line = LineAt(kReminderLines, point); line > 0 && !datalink.crew_reminder_log.empty()) {
        state.review_reminder_sel = line;
      }
      return ClickListKeys(point, state, state.review_reminder_sel);
  }
}

}  // namespace k40::deck
