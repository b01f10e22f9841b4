/*
 * Shows stored messages one at a time beside a strip of two numbered bars and two arrow keys. The
 * uplink viewer takes its number from the side's REVIEW state, while the message viewer keeps a
 * position for each side over a list that both share. That list can shrink between calls, so the
 * position is brought back into range before it serves as an index. Drawing a message there also
 * marks it acknowledged, which lets it be purged later.
 */
#include <algorithm>

#include "datalink/comm/pages.h"
#include "datalink/messages.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kStripX = 265;
constexpr int kStripWidth = 13;
// Click areas of the strip; they follow the places drawn by DrawSelectorStrip and must move with
// them.
constexpr DuZone kScrollUpZone{263, 277, 92, 106};
constexpr DuZone kUpperMessageZone{263, 277, 109, 223};
constexpr DuZone kLowerMessageZone{263, 277, 230, 342};
constexpr DuZone kScrollDownZone{263, 277, 347, 363};
constexpr double kTextSize = 11;
constexpr double kLinesAboveKeys = 22;  // of a text at its usual size

// Messages leave the list behind a viewer's back.
void KeepWithin(ViewerPosition& position, int count) {
  // Top is settled first because sel's limits depend on it. With count 3, top 3 and sel 4 become
  // top 2 and sel 3. With count 0 both end at 1, so whoever uses them as an index must still check
  // for an empty list.
  position.top = std::clamp(position.top, 1, std::max(count - 1, 1));
  position.sel = std::clamp(position.sel, position.top, std::clamp(count, 1, position.top + 1));
}

void DrawArrowKey(Canvas& canvas, int y, Points triangle, bool live) {
  if (live) {
    DrawMfdButton(canvas, {kStripX, y, kStripWidth, 15});
    canvas.FillPolygon(triangle, Black());
  } else {
    canvas.Rectangle({kStripX + 1, y + 1, kStripWidth, 15}, Cyan());
    canvas.Polygon(triangle, Cyan());
  }
}

void DrawMessageBar(CommScreen& screen, int y, int number, bool selected) {
  const Rect bar{kStripX, y, kStripWidth, 115};
  const Rect number_box{kStripX, y + 50, kStripWidth, 16};
  DrawMfdButton(screen.canvas, bar);
  // The white fill covers the whole button, so the number box has to come after it.
  if (selected) screen.canvas.FillRectangle(bar, White());
  screen.canvas.FillRectangle(number_box, Black());
  screen.canvas.Rectangle(number_box, Green());
  screen.Text({kStripX + 2, y + 52}, std::to_string(number), Green());
}

void DrawSelectorStrip(CommScreen& screen, ViewerPosition position, int count) {
  DrawArrowKey(screen.canvas, 91, {{273, 92}, {280, 106}, {266, 106}}, position.top > 1);
  DrawMessageBar(screen, 110, position.top, position.sel == position.top);
  DrawMessageBar(screen, 229, position.top + 1, position.sel == position.top + 1);
  DrawArrowKey(screen.canvas, 348, {{273, 363}, {280, 349}, {266, 349}}, position.top + 1 < count);
}

int TitleX(const std::string& title) {
  if (title == kWeatherReportTitle || title == kAtisUplinkTitle) return 96;
  return title == kFirstReminderTitle ? 116 : 141;
}

// A page of a large uplink holds more lines than fit above the keys at the usual size, and ends in "..." to say that
// another follows: such a text is drawn smaller, so that all of it shows.
double TextSize(const std::string& text) {
  // 33 lines give 11 * 22 / 33 = 7.33, while 22 or fewer keep size 11. An empty text counts as one
  // line, so the divisor is never 0.
  const auto lines = static_cast<double>(std::ranges::count(text, '\n') + 1);
  return kTextSize * std::min(1.0, kLinesAboveKeys / lines);
}

void DrawMessage(CommScreen& screen, const DatalinkMessage& message) {
  const auto scope = screen.canvas.Save();
  screen.canvas.Clip(Rect{0, 0, kHalfWidth, kDuHeight});  // a network may send a word of any length
  screen.Text({0, 55}, message.time_stamp + "z");
  screen.Text({TitleX(message.title), 55}, message.title);
  screen.Text({0, 85}, message.text, White(), TextSize(message.text));
}

}  // namespace

void DrawCommUplinkViewer(CommScreen& screen) {
  const auto& uplinks = datalink.atis_uplinks;
  const int number = screen.state.review_uplink_sel;
  if (HasIndex(uplinks, number - 1)) DrawMessage(screen, uplinks[number - 1]);
  if (Count(uplinks) > 1) DrawSelectorStrip(screen, {number, number}, Count(uplinks));
  screen.PrintKey();
  screen.SoftKeys({CommSoftKey::Return, CommSoftKey::Exit});
}

void DrawCommMessageViewer(CommScreen& screen) {
  auto& messages = datalink.datalink_messages;
  if (messages.empty()) return;
  ViewerPosition& position = screen.state.comm_msg;
  KeepWithin(position, Count(messages));
  DrawMessage(screen, messages[position.sel - 1]);
  DrawSelectorStrip(screen, position, Count(messages));
  // Only flagged here: removing it now would change the numbers under a viewer that is still open.
  messages[position.sel - 1].acknowledged = true;
}

void ClickCommMessageViewer(DuPoint point, Side side) {
  ViewerPosition& position = comm.sides[side].comm_msg;
  // A step past either end is undone by KeepWithin, which also drags sel along: with three
  // messages, scrolling down from top 1 and sel 1 gives top 2 and sel 2.
  if (kScrollUpZone.Contains(point)) --position.top;
  if (kScrollDownZone.Contains(point)) ++position.top;
  if (kUpperMessageZone.Contains(point)) position.sel = position.top;
  if (kLowerMessageZone.Contains(point)) position.sel = position.top + 1;
  KeepWithin(position, Count(datalink.datalink_messages));
}

}  // namespace k40::deck
