/*
 * Draws the keys above the communication pages and the scratchpad line at the bottom, and switches
 * pages on clicks. DrawCommMenuRow greys out keys that have nothing to show, judging by the
 * datalink lists. ClickCommMenuRow writes the chosen page into the CommSide of the window's pilot,
 * where the next drawing finds it.
 */
#include <algorithm>

#include "cdu/state.h"
#include "datalink/comm/pages.h"
#include "datalink/state.h"

namespace k40::deck {
namespace {

// A key with its page, its top left corner and separate zones for highlighting and clicking.
struct MenuKey {
  const char* label;
  CommPageId page;
  Point at;
  DuZone hover;
  DuZone click;

  constexpr Rect Box() const { return {at.x, at.y, 90, 20}; }
};

constexpr MenuKey kAtcKey{"ATC", CommPageId::Atc, {1, 2}, {0, 92, 1, 24}, {1, 91, 1, 24}};
constexpr MenuKey kFlightInfoKey{
    "      FLIGHT\n   INFORMATION", CommPageId::FlightInfo, {95, 2}, {85, 187, 1, 24}, {94, 185, 1, 24}};
constexpr MenuKey kCompanyKey{"COMPANY", CommPageId::Company, {189, 2}, {189, 280, 1, 24}, {187, 281, 1, 24}};
constexpr MenuKey kReviewKey{"REVIEW", CommPageId::Review, {1, 27}, {0, 92, 27, 46}, {1, 91, 27, 51}};
constexpr MenuKey kNewMessagesKey{
    "NEW MESSAGES", CommPageId::MessageViewer, {189, 27}, {189, 280, 27, 46}, {187, 281, 27, 51}};

void DrawKey(CommScreen& screen, const MenuKey& key) {
  // The review key is not shown as selected, even while its page is open.
  const bool selected = screen.state.comm_page == key.page && key.page != CommPageId::Review;
  DrawMfdButton(screen.canvas, key.Box(), key.label, {.selected = selected});
  screen.Highlight({key.at.x, key.at.y, 91, 23}, key.hover);
}

// The label position is needed for the inert form alone; a live key places its own label.
void DrawKeyIf(bool live, CommScreen& screen, const MenuKey& key, Point inert_label_at) {
  if (live) return DrawKey(screen, key);
  screen.InertKey(key.Box(), key.label, inert_label_at);
}

void DrawScratchpadLine(CommScreen& screen) {
  constexpr Rect kEntry{40, 402, 202, 16};
  const Cdu& cdu = cdus[screen.window.PilotSide()];
  screen.canvas.FillRectangle({0, 400, kHalfWidth, 30}, PanelGrey());
  screen.canvas.FillRectangle(kEntry, Black());
  screen.canvas.Rectangle(kEntry, EntryFrame());
  // A CDU message hides the typed text for as long as it stands.
  screen.Text({41, 404}, cdu.scratchpad_message.empty() ? cdu.scratchpad : cdu.scratchpad_message);
}

}  // namespace

void DrawCommMenuRow(CommScreen& screen) {
  const bool anything_to_review = !datalink.atis_uplinks.empty() || !datalink.crew_reminder_log.empty();
  // An empty list counts as all acknowledged, so there is nothing new without messages.
  const bool anything_new = !std::ranges::all_of(datalink.datalink_messages, &DatalinkMessage::acknowledged);
  for (const MenuKey& key : {kAtcKey, kFlightInfoKey, kCompanyKey}) DrawKey(screen, key);
  DrawKeyIf(anything_to_review, screen, kReviewKey, {22, 32});
  screen.InertKey({95, 27, 90, 20}, "MANAGER", {110, 32});
  // Drawing a message acknowledges it, so without the second condition the key would go inert
  // while its own page is open.
  DrawKeyIf(anything_new || screen.state.comm_page == CommPageId::MessageViewer, screen, kNewMessagesKey, {194, 32});
  DrawScratchpadLine(screen);
}

void ClickCommMenuRow(DuPoint point, DuWindow window) {
  CommSide& state = comm.sides[window.PilotSide()];
  // Tests and acts in one: a hit changes the page at once, and the result lets the caller reset
  // the subpage.
  const auto opens = [&](const MenuKey& key) {
    if (key.click.Contains(point)) state.comm_page = key.page;
    return key.click.Contains(point);
  };
  opens(kAtcKey);
  // Resetting the subpage makes this key lead back to the menu, even from an open ATIS request.
  if (opens(kFlightInfoKey)) state.comm_flt_info_page = FlightInfoPage::Menu;
  if (opens(kCompanyKey)) state.comm_company_page = CompanyPage::Menu;
  // The side is tested first, since calling opens would already switch the page. Clearing the
  // selection shows the list instead of an uplink left open.
  if (window.PilotSide() == Side::Capt && opens(kReviewKey)) state.review_uplink_sel = 0;
  // The right half may open the viewer without any messages; the left half needs at least one.
  if (window.half == Half::Right || !datalink.datalink_messages.empty()) opens(kNewMessagesKey);
}

}  // namespace k40::deck
