/*
 * Draws the parts that the COMM pages are put together from: text, boxes, option markers, keys and
 * cursor frames. Text goes through DrawNarrowText, which squeezes letters sideways only. Live keys
 * are drawn as MFD buttons, inert ones as cyan outlines with a cyan label. The highlight methods
 * work out their frames from the same item boxes and key positions as the drawing methods, so a
 * page must give both the same list.
 */
#include "datalink/comm/screen.h"

#include <algorithm>

#include "datalink/messages.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// These pages are set in narrower letters than the display font's, and narrower still to stay inside a box.
constexpr double kLetterWidth = 0.82;
constexpr double kLeastLetterWidth = 0.55;
constexpr double kAdvancePerEm = 0.6;
constexpr int kSoftKeyY = 375;

// Moving the origin to the text first makes the squeeze start at its left edge; scaling first
// would shift the place itself. Both changes last until the scope ends.
void DrawNarrowText(Canvas& canvas, std::string_view text, Point at, const TextStyle& style, double letter_width) {
  const auto scope = canvas.Save();
  canvas.Translate(at);
  canvas.Scale(letter_width, 1);
  canvas.Text(text, {0, 0}, style);
}

const char* LabelOf(CommSoftKey key) {
  switch (key) {
    case CommSoftKey::Send: return "SEND";
    case CommSoftKey::Reset: return "RESET";
    case CommSoftKey::Return: return "RETURN";
    case CommSoftKey::Exit: return "EXIT";
  }
  return "";
}

}  // namespace

void CommScreen::Text(Point at, std::string_view text, Color color, double size) {
  DrawNarrowText(canvas, text, at, Bold(size, color), kLetterWidth);
}

void CommScreen::Labels(std::span<const FixedText> labels, Color color) {
  for (const FixedText& label : labels) Text(label.at, label.text, color);
}

void CommScreen::TimeAndTitle(Point title_at, std::string_view title) {
  Text({1, 63}, ZuluTimeStamp());
  Text(title_at, title);
}

void CommScreen::EntryBox(Rect box, std::string_view text, LabelBoxText kind) {
  DrawMfdLabelBox(canvas, box);
  if (text.empty()) return;
  const double size = kind == LabelBoxText::Entry ? 10 : 11;
  // The width factor at which the text just fills the box. In a box 30 wide at size 11, four
  // letters give 29 / 26.4 = 1.10, cut to 0.82; six give 0.73, used as it is; nine give 0.49,
  // raised to 0.55, and run past the edge.
  const double fitting = (box.width - 1) / (kAdvancePerEm * size * Count(text));
  const double letter_width = std::clamp(fitting, kLeastLetterWidth, kLetterWidth);
  DrawNarrowText(canvas, text, box.Corner() + Point{0, 1}, Bold(size), letter_width);
}

void CommScreen::Option(Point marker_top, bool chosen) { DrawBevelButton(canvas, marker_top, BevelSelectedIf(chosen)); }

void CommScreen::InertOption(Point marker_top, std::string_view label) {
  DrawBevelButton(canvas, marker_top, BevelState::Inactive);
  Text(marker_top + Point{10, 2}, label, Cyan());
}

void CommScreen::InertKey(Rect box, std::string_view label, Point label_at) {
  canvas.Rectangle(box, {Cyan(), 2});
  Text(label_at + Point{1, 0}, label, Cyan(), 10);  // two lines must clear the frame
}

void CommScreen::PrintKey() { InertKey({1, 2, 90, 25}, "PRINT", {11, 2}); }

void CommScreen::Menu(std::span<const CommMenuItem> items) {
  for (const CommMenuItem& item : items) {
    if (item.live) {
      DrawMfdButton(canvas, item.Box(), item.label);
    } else {
      // The offset counts from the box's corner, but InertKey wants a place on the page.
      InertKey(item.Box(), item.label, item.Box().Corner() + item.label_offset);
    }
  }
}

void CommScreen::SoftKeys(std::initializer_list<CommSoftKey> keys) {
  // The enum's value is the key's x, so changing it moves the key and its frame together.
  for (const CommSoftKey key : keys) DrawMfdButton(canvas, {static_cast<int>(key), kSoftKeyY, 40, 20}, LabelOf(key));
}

void CommScreen::Highlight(Rect frame, DuZone zone) { DrawCursorFrame(canvas, window, zone, frame); }

void CommScreen::HighlightMenu(std::span<const CommMenuItem> items) {
  for (const CommMenuItem& item : items) {
    const int x = Truncate(item.Box().x);
    const int y = Truncate(item.Box().y);
    if (item.live) Highlight({x, y, 91, 26}, {x, x + 91, y - 1, y + 26});
  }
}

void CommScreen::HighlightSoftKeys(std::initializer_list<CommSoftKey> keys) {
  for (const CommSoftKey key : keys) {
    const int x = static_cast<int>(key);
    Highlight({x, kSoftKeyY, 42, 22}, {x, x + 42, kSoftKeyY - 1, kSoftKeyY + 21});
  }
}

}  // namespace k40::deck
