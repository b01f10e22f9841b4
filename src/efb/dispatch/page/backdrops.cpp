/*
 * Paints the two pictures behind the DISPATCH page, one for fuel and one for payload. Each comes
 * from an image file if one can be had, and is otherwise drawn from shapes on a plain panel.
 * Either way it is dimmed last. The drawing functions use the canvas's own coordinates, not ones
 * relative to the box, so moving a box means moving its drawing too.
 */
#include "efb/dispatch/page/backdrops.h"

#include <utility>

#include "core/state.h"
#include "efb/dispatch/page/layout.h"
#include "efb/pictures.h"
#include "support/files.h"

namespace k40::deck::dispatch_page {
namespace {

// Dimmed afterwards with the whole picture.
constexpr Color kPanel{20, 28, 40};
constexpr Color kSkin{128, 139, 153};
constexpr Color kSkinShade{88, 98, 112};
constexpr Color kFuel{206, 150, 48};
constexpr Color kBusinessCabin{40, 78, 160};
constexpr Color kEconomyCabin{36, 122, 170};
constexpr Color kHold{150, 104, 52};
constexpr Color kCaption{160, 174, 190};

void Caption(Canvas& canvas, std::string_view text, Point centre) {
  canvas.CentredText(text, centre, Font(8, kCaption));
}

// From above, with the origin on the centre line; way -1 is the left wing.
void DrawWing(Canvas& canvas, int way) {
  // Keeps the mirroring to this wing. With way -1, the point at x 138 lands at -138, so one set of
  // points serves both sides.
  const auto scope = canvas.Save();
  canvas.Scale(way, 1);
  // Painted before the wing, which covers its lower part.
  canvas.FillRoundedRectangle({38, 26, 17, 26}, 4, kSkinShade);
  canvas.FillPolygon({{0, 30}, {15, 32}, {138, 76}, {152, 91}, {134, 84}, {50, 72}, {0, 73}}, kSkin);
  canvas.FillPolygon({{36, 44}, {118, 72}, {117, 77}, {52, 66}, {36, 66}}, kFuel);
}

void DrawFuelTanks(Canvas& canvas) {
  const auto scope = canvas.Save();
  // Puts x 0 on the aircraft's centre line; y is unchanged. The captions at -88 and 88 thus stand
  // at 77 and 253.
  canvas.Translate({165, 0});
  DrawWing(canvas, -1);
  DrawWing(canvas, 1);
  canvas.FillRectangle({-15, 16, 30, 76}, kSkin);
  canvas.Line({-15, 16}, {-15, 92}, kSkinShade);
  canvas.Line({15, 16}, {15, 92}, kSkinShade);
  // Painted after the body, since the tank reaches across it into both wings.
  canvas.FillPolygon({{-33, 43}, {-15, 37}, {15, 37}, {33, 43}, {33, 66}, {-33, 66}}, kFuel);
  Caption(canvas, "LEFT MAIN", {-88, 101});
  Caption(canvas, "CENTER", {0, 101});
  Caption(canvas, "RIGHT MAIN", {88, 101});
}

void DrawCabin(Canvas& canvas, Rect cabin, Color color, double window_pitch) {
  canvas.FillRoundedRectangle(cabin, 2, color);
  // Windows start 3 in from the left, and the test keeps the last one inside the cabin. The
  // business cabin, from 54 to 134 at a pitch of 9, gets nine, at 57 to 129.
  for (double x = cabin.x + 3; x + 4 < cabin.Right(); x += window_pitch) {
    canvas.FillRoundedRectangle({x, cabin.y + 3, 2.5, 4}, 1, kPanel);
  }
}

void DrawCabinsAndHolds(Canvas& canvas) {
  // The fin comes before the fuselage, which covers its foot.
  canvas.FillPolygon({{268, 276}, {304, 230}, {316, 230}, {304, 278}}, kSkinShade);
  Path fuselage;
  fuselage.MoveTo({14, 293}).CurveTo({18, 283}, {36, 274}, {62, 274}).LineTo({270, 274}).LineTo({324, 279});
  fuselage.LineTo({324, 283}).CurveTo({295, 292}, {270, 303}, {240, 303}).LineTo({52, 303});
  fuselage.CurveTo({32, 303}, {16, 300}, {14, 293}).Close();
  canvas.Fill(fuselage, kSkin);
  canvas.FillPolygon({{24, 286}, {30, 281}, {39, 281}, {37, 286}}, kPanel);
  canvas.FillPolygon({{286, 284}, {320, 274}, {327, 274}, {308, 286}}, kSkinShade);

  DrawCabin(canvas, {54, 278, 80, 11}, kBusinessCabin, 9);
  DrawCabin(canvas, {137, 278, 130, 11}, kEconomyCabin, 5);
  for (const Rect hold : {Rect{46, 292, 62, 8}, Rect{120, 292, 36, 8}, Rect{176, 292, 68, 8}}) {
    canvas.FillRoundedRectangle(hold, 2, kHold);
  }
  Caption(canvas, "BUSINESS", {102, 205});
  Caption(canvas, "ECONOMY", {210, 205});
  Caption(canvas, "FWD CARGO", {68, 310});
  Caption(canvas, "BULK", {141, 310});
  Caption(canvas, "AFT CARGO", {211, 310});
}

// Tries the airline's folder, then the common one. The result is null if neither has the picture.
std::shared_ptr<const Picture> SuppliedPicture(const std::string& file) {
  const std::string folder = "EFB\\Images\\";
  const std::string& airline = airframe.atc_parking_code;
  // The code becomes a folder name in the path, so one that is not a plain name goes straight to
  // the common folder.
  if (IsPlainFileName(airline)) {
    if (auto picture = EfbPicture(ProductPath(folder + airline + "\\" + file))) return picture;
  }
  return EfbPicture(ProductPath(folder + file));
}

void DrawBackdrop(Canvas& canvas, const std::string& file, Rect box, void (*draw)(Canvas&)) {
  if (auto picture = SuppliedPicture(file)) {
    canvas.Image(std::move(picture), box);
  } else {
    canvas.FillRoundedRectangle(box, 5, kPanel);
    draw(canvas);
  }
  // Comes after both branches, so that supplied and drawn pictures are dimmed alike.
  DimEfbPicture(canvas, box);
}

}  // namespace

void DrawBackdrops(Canvas& canvas) {
  DrawBackdrop(canvas, "fuel_loading.jpg", {10, 10, 320, 160}, DrawFuelTanks);
  DrawBackdrop(canvas, "load_manager.jpg", {10, 200, 320, 160}, DrawCabinsAndHolds);
}

}  // namespace k40::deck::dispatch_page
