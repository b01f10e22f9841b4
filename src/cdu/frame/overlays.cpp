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
  canvas.Text(newest.key, {40, 328}, Bold(9));
  canvas.Text(newest.text, {40, 345}, Bold(8, ColorOfMessage(newest)));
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
