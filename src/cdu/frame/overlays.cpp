#include "cdu/frame/overlays.h"

#include "cdu/frame/key_bar.h"
#include "common/messages.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kWindowOutline{131, 131, 131};
constexpr Color kMessageRed{241, 1, 1};

Color ColorOfMessage(const FmcMessage& message) {
  switch (message.message_class) {
    case MessageClass::Red: return Dimmed(kMessageRed);
    case MessageClass::Amber: return Amber();
    default: return White();
  }
}

void DrawPane(Canvas& canvas, Rect box, Color fill) {
  canvas.FillRectangle(box, fill);
  canvas.Rectangle(box, Dimmed(kWindowOutline));
}

// The text box holds six lines of 31 characters of the 8-unit font, with a margin before the key box.
constexpr std::size_t kMessageColumns = 31;
constexpr std::size_t kMessageRows = 6;
constexpr std::string_view kElided = "..";

// A line as rows of the box: broken at a blank where one lies in the second half of the row, or else within a word.
// A line of more than two rows, a long file name, keeps its first row and the end of the rest, where its extension is.
std::vector<std::string> MessageRows(std::string_view line) {
  std::vector<std::string> rows;
  while (line.size() > kMessageColumns) {
    const std::size_t blank = line.substr(0, kMessageColumns + 1).find_last_of(' ');
    const std::size_t cut = blank != line.npos && blank > kMessageColumns / 2 ? blank : kMessageColumns;
    rows.emplace_back(line.substr(0, cut));
    line.remove_prefix(cut);
    if (line.starts_with(' ')) line.remove_prefix(1);
  }
  rows.emplace_back(line);
  if (rows.size() <= 2) return rows;
  std::string rest;
  for (std::size_t row = 1; row < rows.size(); ++row) rest += rows[row];
  rows.resize(1);
  rows.push_back(std::string(kElided).append(rest.substr(rest.size() - (kMessageColumns - kElided.size()))));
  return rows;
}

// A message's text as its box holds it, whatever names it carries, in the characters that the display draws.
std::string FittedMessageText(std::string_view text) {
  const std::string drawn = Latin1ForDisplay(text);
  std::vector<std::string> rows;
  for (const std::string_view line : Split(drawn, '\n')) {
    for (std::string& row : MessageRows(line)) rows.push_back(std::move(row));
  }
  if (rows.size() > kMessageRows) rows.resize(kMessageRows);
  std::string fitted;
  for (std::size_t row = 0; row < rows.size(); ++row) fitted += (row == 0 ? "" : "\n") + rows[row];
  return fitted;
}

Pen FocusPen() { return {Magenta(), 2}; }

// A line-select key is framed together with the half line beside it.
void FrameKey(Canvas& canvas, CduKeyCode key) {
  const Point corner = CduKeyCorner(key);
  if (IsKeyBarKey(key)) return canvas.Rectangle({corner.x, corner.y, 33, 22}, FocusPen());

  const double top = corner.y - 1;
  const int outer = IsLeftKey(key) ? 9 : 274;
  const int inner = IsLeftKey(key) ? 23 : 260;
  const int middle = IsLeftKey(key) ? 139 : 145;
  canvas.Polygon({{outer, top},
                  {inner, top},
                  {inner, top + 4},
                  {middle, top + 4},
                  {middle, top + 18},
                  {inner, top + 18},
                  {inner, top + 22},
                  {outer, top + 22}},
                 FocusPen());
}

}  // namespace

void DrawCduMessage(Canvas& canvas, const Cdu& cdu) {
  const std::vector<FmcMessage>& messages = message_queues.fms_messages[cdu.side];
  if (messages.empty()) return;

  DrawPane(canvas, {35, 325, 210, 15}, Cyan());
  DrawPane(canvas, {35, 340, 160, 65}, Black());
  DrawPane(canvas, {195, 340, 50, 65}, Cyan());

  DrawCduKey(canvas, {205, 345}, cdu.clr_msg_flash.Running());
  canvas.Text("CLR\nMSG", {213, 345}, Bold(9));
  canvas.Text(Format("%d", Count(messages)), {214, 373}, Bold(9), Align::Right);
  canvas.Text("TOTAL", {215, 373}, Bold(9));
  canvas.Text("MESSAGES", {198, 383}, Bold(9));

  const FmcMessage& newest = messages.back();
  canvas.Text(Latin1ForDisplay(newest.key), {40, 328}, Bold(9));
  canvas.Text(FittedMessageText(newest.text), {40, 345}, Bold(8, ColorOfMessage(newest)));
}

void DrawCduFocusFrame(const CduScreen& screen, DuPoint cursor) {
  const Cdu& cdu = screen.cdu;
  const CduKeyCode hovered = CduKeyAt(cursor);
  if (hovered != CduKeyCode::None) {
    if (IsKeyBarKey(hovered) || screen.IsOffered(hovered)) FrameKey(screen.canvas, hovered);
  } else if (kCduClrMsgZone.Contains(cursor) && !message_queues.fms_messages[cdu.side].empty()) {
    screen.canvas.Rectangle({203, 343, 38, 25}, FocusPen());
  } else if (cdu.keyboard_capture) {
    FrameKey(screen.canvas, cdu.focus_key);
  }
}

}  // namespace k40::deck
