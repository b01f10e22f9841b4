/*
 * Ties key codes to places on the CDU picture and draws the keys there. The key bar comes from one
 * table and the line-select keys from their row number. The hit test, the corner lookup and the
 * drawing all use these two sources, so a key is clicked where it is drawn. Drawing reads the
 * flash state and whether the route awaits EXEC, and changes neither.
 */
#include "cdu/frame/key_bar.h"

#include "common/conversions.h"
#include "common/flight_data.h"
#include "displays/palette.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr Color kKeyFace{87, 75, 78};
constexpr Color kPressedKeyFace{35, 195, 84};
constexpr Color kLightBevel{131, 111, 116};
constexpr Color kDarkBevel{51, 51, 51};
constexpr Color kExecLamp{39, 185, 85};

// Label positions are canvas coordinates, not offsets from the corner, so a key that moves needs
// its labels moved too.
struct KeyBarKey {
  CduKeyCode code;
  DuPoint corner;
  FixedText first_line;
  FixedText second_line{"", {}};
};

constexpr KeyBarKey kKeyBar[] = {
    {InitRef, {1, 224}, {"INIT", {5, 226}}, {"REF", {8, 236}}},
    {Rte, {36, 224}, {"RTE", {43, 230}}},
    {DepArr, {71, 224}, {"DEP", {79, 226}}, {"ARR", {79, 236}}},
    {Altn, {106, 224}, {"ALTN", {111, 230}}},
    {Vnav, {141, 224}, {"VNAV", {146, 230}}},
    {Fix, {1, 248}, {"FIX", {7, 254}}},
    {Legs, {36, 248}, {"LEGS", {42, 254}}},
    {Hold, {71, 248}, {"HOLD", {75, 254}}},
    {FmcComm, {106, 248}, {"FMC", {115, 250}}, {"COMM", {112, 260}}},
    {Prog, {141, 248}, {"PROG", {146, 255}}},
    {NavRad, {1, 272}, {"NAV", {8, 274}}, {"RAD", {8, 284}}},
    {PrevPage, {211, 272}, {"PREV", {216, 274}}, {"PAGE", {216, 284}}},
    {NextPage, {246, 272}, {"NEXT", {251, 274}}, {"PAGE", {251, 284}}},
    {Exec, {246, 224}, {"EXEC", {250, 236}}},
};

// Row 1 starts at 42 and row 6 at 42 + 28 * 5 = 182.
constexpr int LineKeyTop(int row) { return 42 + 28 * (row - 1); }

// The painting order makes the bevel: dark over the whole key, light over its upper left half,
// then the face on top. What stays visible is a light edge at the top and left and a dark one at
// the bottom and right.
void DrawBevelledKey(Canvas& canvas, Rect key, bool pressed) {
  const Rect face = key.Grown(-1);
  const Point top_right{key.Right(), key.y};
  const Point bottom_left{key.x, key.Bottom()};
  canvas.FillRectangle(key, Dimmed(kDarkBevel));
  canvas.FillPolygon({key.Corner(), top_right, {face.Right(), face.y}, {face.x, face.Bottom()}, bottom_left},
                     Dimmed(kLightBevel));
  canvas.FillRectangle(face, Dimmed(pressed ? kPressedKeyFace : kKeyFace));
  canvas.Rectangle(key.Grown(1), Black());
}

void DrawClockAndDate(Canvas& canvas) {
  const std::string time = Format("%02d:%02d:%02d Z", Truncate(sim_clock.zulu_hour), Truncate(sim_clock.zulu_minute),
                                  Truncate(sim_clock.clock_second));
  const DateText date = FormatSimDate();
  canvas.Text(time, {0, 5}, Bold(13));
  canvas.Text(Format("%02d %s %02d", date.day_of_month, date.month.c_str(), sim_clock.zulu_year % 100), {208, 5},
              Bold(13));
}

}  // namespace

// Each half line belongs to its key, so x 100 at y 75 is L2. A point between the halves, such as x
// 142, gives None.
CduKeyCode CduKeyAt(DuPoint point) {
  for (const KeyBarKey& key : kKeyBar) {
    const auto [x, y] = key.corner;
    if (DuZone{x, x + 33, y, y + 21}.Contains(point)) return key.code;
  }
  for (int row = 1; row <= kCduRows; ++row) {
    const int top = LineKeyTop(row);
    if (DuZone{10, 140, top, top + 18}.Contains(point)) return LeftKey(row);
    if (DuZone{145, 275, top, top + 18}.Contains(point)) return RightKey(row);
  }
  return None;
}

Point CduKeyCorner(CduKeyCode code) {
  for (const KeyBarKey& key : kKeyBar) {
    if (key.code == code) return {key.corner.x, key.corner.y};
  }
  // R3 has code 11, so its row is 11 % 8 = 3 and its corner {261, 98}. The code must be a key-bar
  // or line-select key, as no result stands for an absent one.
  return {IsLeftKey(code) ? 10 : 261, LineKeyTop(RowOf(code))};
}

void DrawCduKeyBar(Canvas& canvas, const Cdu& cdu) {
  DrawClockAndDate(canvas);
  for (const KeyBarKey& key : kKeyBar) {
    DrawCduKey(canvas, {key.corner.x, key.corner.y}, cdu.IsFlashing(key.code));
    for (const FixedText& line : {key.first_line, key.second_line}) canvas.Text(line.text, line.at, Bold(9));
  }
  // The lamp lies on the face of the EXEC key, so it has to be painted after the keys.
  canvas.FillRectangle({249, 226, 28, 8}, RouteAwaitsExec() ? Dimmed(kExecLamp) : Black());
}

void DrawCduKey(Canvas& canvas, Point corner, bool pressed) {
  DrawBevelledKey(canvas, {corner.x, corner.y, 34, 22}, pressed);
}

void DrawCduLineKey(Canvas& canvas, const Cdu& cdu, CduKeyCode key, bool offered) {
  const Point corner = CduKeyCorner(key);
  const Rect box{corner.x, corner.y, 12, 20};
  if (offered) {
    DrawBevelledKey(canvas, box, cdu.IsFlashing(key));
  } else {
    // A key that is not offered is a bare outline and shows no pressed look.
    canvas.Rectangle(box.Grown(1), {Cyan(), 2});
  }
  const Point tick{IsLeftKey(key) ? 26 : 254, corner.y + 10};
  canvas.Line(tick, tick + Point{4, 0}, {offered ? White() : Cyan(), 2});
}

}  // namespace k40::deck
