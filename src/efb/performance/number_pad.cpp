/*
 * Draws a sixteen-key pad and turns a touch into the label of the key it hit. Both go through one
 * table that gives each key a drawn face and a touch band of its own, so the two must be moved
 * together; nothing is stored here.
 */
#include "efb/performance/number_pad.h"

namespace k40::deck {
namespace {

struct NumberKey {
  std::string_view label;
  Rect box;
  TouchBand band;
  Point label_at;
  double size;
};

// Faces step by 25 across and bands by 26: the 5 at row 1, column 1 has the face {275, 200, 25,
// 25} and the band 277 to 302 by 201 to 225.
constexpr NumberKey GridKey(std::string_view label, int row, int column) {
  const Rect box{250 + 25 * column, 175 + 25 * row, 25, 25};
  const TouchBand band{251 + 26 * column, 276 + 26 * column, row == 0 ? 175 : 176 + 25 * row, 200 + 25 * row};
  return {label, box, band, {box.x + (label == "CLR" ? -1 : 5), box.y + 5}, 14};
}

// clang-format off
constexpr NumberKey kKeys[] = {
    GridKey("1", 0, 0), GridKey("2", 0, 1), GridKey("3", 0, 2),
    GridKey("4", 1, 0), GridKey("5", 1, 1), GridKey("6", 1, 2),
    GridKey("7", 2, 0), GridKey("8", 2, 1), GridKey("9", 2, 2),
    GridKey("%", 3, 0), GridKey("0", 3, 1), GridKey("CLR", 3, 2),
    {"25", {250, 275, 19, 20}, {250, 269, 276, 295}, {252, 280}, 11},
    {"50", {269, 275, 19, 20}, {270, 288, 276, 295}, {271, 280}, 11},
    {"75", {288, 275, 19, 20}, {289, 307, 276, 295}, {290, 280}, 11},
    {"100", {307, 275, 18, 20}, {308, 327, 276, 295}, {306, 280}, 11},
};
// clang-format on

}  // namespace

void DrawEfbNumberPad(const EfbFrame& frame) {
  frame.canvas.FillRectangle({250, 175, 75, 120}, EfbGrey());
  // All borders go first, or the next key's border would paint over a touch outline.
  for (const NumberKey& key : kKeys) frame.canvas.Rectangle(key.box, {kEfbBlack, 2});
  for (const NumberKey& key : kKeys) {
    frame.Text(key.label, key.label_at, key.size);
    frame.TouchOutline(key.box, key.band);
  }
}

std::string_view EfbNumberPadKeyAt(const EfbClick& click) {
  for (const NumberKey& key : kKeys) {
    if (click.In(key.band)) return key.label;
  }
  return {};
}

}  // namespace k40::deck
