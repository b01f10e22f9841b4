#pragma once

#include <string_view>

#include "efb/palette.h"
#include "efb/state.h"
#include "efb/touch.h"
#include "support/canvas.h"

namespace k40::deck {

// One frame of one unit: what a page draws on, the key it is to act on, and the widgets that all pages share.
struct EfbFrame {
  Canvas& canvas;
  Side side;
  EfbKey key = EfbKey::None;
  ChartListKind chart_list_pick = ChartListKind::None;

  const EfbUnit& unit() const { return efb.unit[side]; }
  bool IsTouching(TouchBand band) const { return band.Contains(unit().touch_x, unit().touch_y); }

  void Text(std::string_view text, Point at, double size = 11, Color color = EfbWhite()) const;
  // A grey face with a white label, and a cyan outline with a cyan label.
  void Button(Rect box, std::string_view label, Point label_at, double size = 11) const;
  void InactiveButton(Rect box, std::string_view label, Point label_at, double pen_width = 1, double size = 11) const;
  // A white outline, heavier while it is being typed into.
  void TextBox(Rect box, bool is_edited) const;
  // Frames the box in magenta while this side's pointer is in the band.
  void TouchOutline(Rect box, TouchBand band, double pen_width = 2) const;
};

// Goes to `page` when the back key is pending, and says whether it was.
bool TakeEfbRedirect(EfbPage page);

// Dims a picture, which the palette's brightness does not reach.
void DimEfbPicture(Canvas& canvas, Rect box);

}  // namespace k40::deck
