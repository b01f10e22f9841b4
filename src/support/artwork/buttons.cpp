/*
 * Paints buttons, keys, lamps and guards onto a canvas in layers from back to front, so the order
 * of calls within a function decides what stays visible. Measures are fractions of the box, radius
 * or rim, apart from a few fixed ones in DrawDisengageBar. The functions build on shared helpers:
 * DrawKeyCap for the body of a key, DrawLegend for lit words, and FittingSize for lettering that
 * was given no size.
 */
#include "support/artwork/buttons.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::artwork {
namespace {

constexpr Color kBezel{44, 47, 51};
constexpr Color kDarkGlass{17, 18, 20};
constexpr Color kKeyCap{52, 56, 61};

double ShorterSide(Rect box) { return std::min(box.width, box.height); }

// The largest lettering, up to `limit`, that stays inside the box.
double FittingSize(std::string_view text, Rect box, double limit) {
  // The width at size 1 is the width per unit of size, so the quotient is the size at which the
  // longest line just fills the box: four letters take 2.8, and a box 56 wide allows size 20.
  // Empty text has no width, and the limit stands in.
  const double by_width = DivideOr(box.width, LabelWidth(text, 1), limit);
  // A tenth of the height stays free, and the rest is shared among the lines.
  const double by_height = 0.9 * box.height / std::max(1, Count(Split(text, '\n')));
  return std::min({limit, by_width, by_height});
}

void DrawDropShadow(Canvas& canvas, Rect box, double corner, double height) {
  canvas.FillRoundedRectangle(box.Moved({height / 2, height}), corner, kShadow);
}

void DrawLegend(Canvas& canvas, Rect box, const Legend& legend) {
  // Returns before the glow as well, so a dark legend leaves the glass behind it untouched.
  if (!legend.lit || legend.text.empty()) return;
  const double margin = box.width / 30;
  canvas.FillRoundedRectangle(box.Grown(-margin), 2 * margin, legend.color.WithAlpha(34));
  if (legend.text == kFlowBar) {
    // Half the bar's extent either way from the centre, which makes it 0.76 of the width by 0.24
    // of the height.
    const Point half{0.38 * box.width, 0.12 * box.height};
    canvas.FillRectangle(Rect::Between(box.Centre() - half, box.Centre() + half), legend.color);
    return;
  }
  const double size = FittingSize(legend.text, box.Grown(-margin), 0.68 * box.height);
  DrawLabel(canvas, legend.text, box.Centre(), size, legend.color);
}

void DrawKeyCap(Canvas& canvas, Rect box) {
  const double corner = ShorterSide(box) / 7;
  canvas.FillRoundedRectangle(box, corner, kFrame);
  // A negative growth shrinks the box. The strip left round the cap keeps the frame colour and
  // reads as the gap about the key.
  const Rect cap = box.Grown(-corner / 3);
  canvas.FillRoundedRectangle(cap, corner, Shaded(kKeyCap, 0.3));
  // A bevel that catches the light from above, round a slightly dished face.
  canvas.FillRoundedRectangle(cap, corner, Brush{kHighlight, Pattern::Gradient, kHighlight.WithAlpha(0)});
  canvas.FillRoundedRectangle(cap.Grown(-corner / 3), 0.7 * corner, Shaded(kKeyCap, 0.16));
}

// Ends at 0.66 of the key's height, just above the light bar that DrawModeKey puts at 0.68. Change
// the two together, or the name runs into the bar.
Rect ModeKeyNameBox(Rect box) {
  return {box.x + 0.06 * box.width, box.y + 0.1 * box.height, 0.88 * box.width, 0.56 * box.height};
}

}  // namespace

void DrawLitButton(Canvas& canvas, Rect box, const Legend& upper, const Legend& lower, bool pushed) {
  const double rim = ShorterSide(box) / 14;
  // The shadow's offset shows how high the button stands: with a rim of 4 it falls 2 below a
  // pushed button and 5.6 below one that is out.
  DrawDropShadow(canvas, box, rim, pushed ? rim / 2 : 1.4 * rim);
  canvas.FillRoundedRectangle(box, rim, Shaded(kBezel, pushed ? -0.25 : 0.45));

  const Rect face = box.Grown(-rim);
  canvas.FillRoundedRectangle(face, rim / 2, Shaded(kDarkGlass, pushed ? 0.2 : 0.7));
  const Rect top{face.x, face.y, face.width, face.height / 2};
  canvas.Line({face.x + rim, top.Bottom()}, {face.Right() - rim, top.Bottom()}, {kBezel, rim / 4});
  DrawLegend(canvas, top, upper);
  DrawLegend(canvas, top.Moved({0, top.height}), lower);
}

void DrawLamp(Canvas& canvas, Rect box, const Legend& legend) {
  const double rim = ShorterSide(box) / 12;
  canvas.FillRoundedRectangle(box, rim, Shaded(kBezel, -0.25));
  canvas.FillRoundedRectangle(box.Grown(-rim), rim / 2, Shaded(kDarkGlass, 0.3));
  DrawLegend(canvas, box.Grown(-rim), legend);
}

void DrawLightBar(Canvas& canvas, Rect box, bool lit) {
  const double corner = ShorterSide(box) / 4;
  // The glow goes first, since it is larger than the bar and would otherwise tint it.
  if (lit) canvas.FillRoundedRectangle(box.Grown(corner), 2 * corner, kGreenLight.WithAlpha(60));
  canvas.FillRoundedRectangle(box, corner, lit ? Shaded(kGreenLight, 0.2) : Shaded(kGreenLight.Scaled(0.14), -0.3));
  canvas.RoundedRectangle(box, corner, {kShadow, corner / 2});
}

void DrawKey(Canvas& canvas, Rect box, std::string_view text, double text_size) {
  DrawKeyCap(canvas, box);
  const Rect face = box.Grown(-ShorterSide(box) / 8);
  DrawLabel(canvas, text, box.Centre(), text_size > 0 ? text_size : FittingSize(text, face, 0.55 * box.height));
}

// Gives the size that DrawModeKey picks when it is given none, so a caller can compare several
// keys and pass one size to them all.
double ModeKeyTextSize(Rect box, std::string_view text) {
  return FittingSize(text, ModeKeyNameBox(box), 0.4 * box.height);
}

void DrawModeKey(Canvas& canvas, Rect box, std::string_view text, bool lit, double text_size) {
  DrawKeyCap(canvas, box);
  DrawLabel(canvas, text, ModeKeyNameBox(box).Centre(), text_size > 0 ? text_size : ModeKeyTextSize(box, text));
  DrawLightBar(canvas, {box.x + 0.2 * box.width, box.y + 0.68 * box.height, 0.6 * box.width, 0.16 * box.height}, lit);
}

void DrawRoundButton(Canvas& canvas, Point centre, double radius, std::string_view text) {
  canvas.FillEllipse(Rect::Around(centre + Point{0.05, 0.1} * radius, radius), kShadow);
  canvas.FillEllipse(Rect::Around(centre, radius), Shaded(kPlate.Scaled(1.4), 0.35));
  canvas.FillEllipse(Rect::Around(centre, 0.86 * radius), kFrame);
  canvas.FillEllipse(Rect::Around(centre, 0.78 * radius), Shaded(kKeyCap, 0.35));
  DrawLabel(canvas, text, centre, FittingSize(text, Rect::Around(centre, 0.74 * radius), 0.8 * radius));
}

void DrawDisengageBar(Canvas& canvas, Rect slot, bool pulled) {
  // The bar is half as high as the slot and keeps one unit clear at either end. In a slot 40 high
  // it covers 1 to 21 when in and 19 to 39 when pulled, and the stripes fill 2 to 19 above it.
  const double travel = slot.height / 2 - 1;
  canvas.FillRoundedRectangle(slot, 2, kFrame);
  // The condition also holds `pulled`, so a bar that is in gets no stripes. A stripe reaches from
  // x - 2 to x + 8, and the bounds keep both ends inside the slot.
  for (double x = slot.x + 6; pulled && x < slot.Right() - 8; x += 10) {
    canvas.FillPolygon({{x + 3, slot.y + 2}, {x + 8, slot.y + 2}, {x + 3, slot.y + travel}, {x - 2, slot.y + travel}},
                       kAmberLight);
  }
  const Rect bar{slot.x + 1, slot.y + (pulled ? travel : 1), slot.width - 2, slot.height / 2};
  canvas.FillRoundedRectangle(bar, 2, Shaded(kPlate.Scaled(1.9), 0.25));
  for (const double rib : {0.3, 0.5, 0.7}) {
    const double y = bar.y + rib * bar.height;
    canvas.Line({bar.x + 6, y}, {bar.Right() - 6, y}, {kShadow, 0.7});
  }
}

void DrawGuard(Canvas& canvas, Rect box, Color color, bool open) {
  const double rim = ShorterSide(box) / 16;
  const Rect lid = box.Grown(rim);
  if (open) {
    const double height = 3.5 * rim;
    // The open lid is a trapezium standing on the top edge of the closed one: 3.5 rims high, and
    // one rim wider on either side at its upper edge, as if it leant towards the viewer.
    const Point flare{rim, -height};
    canvas.FillRectangle({lid.x, lid.y, lid.width, 1.5 * rim}, kShadow);
    canvas.FillPolygon(
        {lid.Corner(), {lid.x - flare.x, lid.y + flare.y}, Point{lid.Right(), lid.y} + flare, {lid.Right(), lid.y}},
        Shaded(color, 0.25));
  } else {
    canvas.FillRoundedRectangle(lid, rim, Brush{color.WithAlpha(96), Pattern::Gradient, color.WithAlpha(30)});
    canvas.RoundedRectangle(lid, rim, {color, rim});
    canvas.FillRoundedRectangle({lid.x + lid.width / 3, lid.Bottom() - rim / 2, lid.width / 3, 2 * rim}, rim / 2,
                                color);
  }
  // The hinge is drawn last and in both states, so it covers the edge where the lid meets it.
  canvas.FillRoundedRectangle({box.x + 2 * rim, lid.y - rim, box.width - 4 * rim, 2 * rim}, rim,
                              Shaded(kPlate.Scaled(1.6), 0.4));
}

}  // namespace k40::artwork
