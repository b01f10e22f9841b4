/*
 * Draws the widgets that the pages share and offers helpers for the back key and for picture
 * dimming. The widgets keep nothing between frames; the helpers work on the shared efb record.
 */
#include "efb/frame.h"

#include <algorithm>
#include <utility>

#include "support/numbers.h"

namespace k40::deck {

void EfbFrame::Text(std::string_view text, Point at, double size, Color color) const {
  canvas.Text(text, at, EfbFont(size, color));
}

void EfbFrame::Button(Rect box, std::string_view label, Point label_at, double size) const {
  canvas.FillRectangle(box, EfbGrey());
  Text(label, label_at, size);
}

void EfbFrame::InactiveButton(Rect box, std::string_view label, Point label_at, double pen_width, double size) const {
  canvas.Rectangle(box, {EfbCyan(), pen_width});
  Text(label, label_at, size, EfbCyan());
}

void EfbFrame::TextBox(Rect box, bool is_edited) const { canvas.Rectangle(box, {EfbWhite(), is_edited ? 2 : 1}); }

void EfbFrame::TouchOutline(Rect box, TouchBand band, double pen_width) const {
  if (IsTouching(band)) canvas.Rectangle(box, {EfbMagenta(), pen_width});
}

bool TakeEfbRedirect(EfbPage page) {
  // The exchange clears the press as it reads it, so one press changes the page once.
  if (!std::exchange(efb.efb_redirect_pressed, false)) return false;
  efb.efb_page = page;
  return true;
}

void DimEfbPicture(Canvas& canvas, Rect box) {
  // Full brightness gives alpha 0 and half gives 127; the clamp covers a brightness outside 0 to
  // 1.
  const int alpha = std::clamp(Truncate(255 - 255 * efb.efb_brightness), 0, 255);
  canvas.FillRectangle(box, Color{}.WithAlpha(alpha));
}

}  // namespace k40::deck
