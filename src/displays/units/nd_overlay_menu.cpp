/*
 * Draws the list of map options and layers over an ND and applies the clicks on it. Both entry
 * points take the NdSettings of the window's pilot and pick one of two constant menus by the ND's
 * mode; the same table rows then drive drawing and clicking. Drawing shifts the origin to the
 * menu's column, while clicks are tested in window coordinates, so a change of layout has to be
 * made in both systems. Clicks write straight into the shared nd_settings, and EXIT closes the
 * menu by clearing nd_menu.
 */
#include "displays/units/nd_overlay_menu.h"

#include "displays/nd/state.h"
#include "displays/units/buttons.h"
#include "displays/units/shapes.h"

namespace k40::deck {
namespace {

// A line switches either an option or a layer.
struct MenuLine {
  const char* label;
  int y;
  int click_top;
  int click_bottom;
  // Each row must set this or `layer`: IsSelected and Toggle follow `layer` without a check when
  // `option` is null.
  bool NdSettings::*option = nullptr;
  NdLayer NdSettings::*layer = nullptr;
  NdLayer NdSettings::*rival = nullptr;  // cannot be shown with the layer; such lines have a diamond
};

// WXR and TERR name each other as rival, so the exclusion works whichever of them is switched on.
constexpr MenuLine kMapLines[] = {
    {"VSD", 37, 36, 50, &NdSettings::nd_vsd_on},
    {"WXR", 59, 57, 69, nullptr, &NdSettings::nd_wxr_on, &NdSettings::nd_terr_on},
    {"TERR", 75, 73, 85, nullptr, &NdSettings::nd_terr_on, &NdSettings::nd_wxr_on},
    {"TFC", 96, 95, 110, nullptr, &NdSettings::nd_tfc_on},
    {"APT", 114, 113, 126, &NdSettings::nd_apt_on},
    {"WPT", 132, 131, 145, &NdSettings::nd_wpt_on},
    {"STA", 151, 150, 165, &NdSettings::nd_sta_on},
    {"POS", 169, 168, 181, &NdSettings::nd_pos_on},
    {"DATA", 187, 186, 200, &NdSettings::nd_data_on},
    {"VOR L", 211, 210, 224, &NdSettings::nd_vorl_on},
    {"VOR R", 229, 227, 242, &NdSettings::nd_vorr_on},
};

// These rows point at the same fields as the map menu, so an option switched here is also switched
// there.
constexpr MenuLine kPlanLines[] = {
    {"APT", 44, 44, 58, &NdSettings::nd_apt_on},
    {"WPT", 63, 64, 76, &NdSettings::nd_wpt_on},
    {"STA", 82, 81, 96, &NdSettings::nd_sta_on},
    {"DATA", 100, 99, 113, &NdSettings::nd_data_on},
};

constexpr int kMapSeparators[] = {55, 89, 205, 247};
constexpr int kPlanSeparators[] = {118};

struct Menu {
  std::span<const MenuLine> lines;
  std::span<const int> separators;
  Point label_offset;  // from the menu's column and the line's y
  double label_size;
  int footer_y;  // FIR, AIRSP and EXIT
  int bottom;
  // Exit zones are in window coordinates, unlike footer_y and the button that DrawFooter derives
  // from it; moving the footer means changing them too.
  DuZone half_exit;
  DuZone full_exit;
  int full_lines_right;
};

constexpr Menu kMapMenu{kMapLines, kMapSeparators, {12, 2}, 11, 255, 320, {225, 258, 295, 314}, {516, 548, 295, 314},
                        559};
constexpr Menu kPlanMenu{kPlanLines,           kPlanSeparators,      {8, 0}, 10, 126, 195,
                         {225, 258, 168, 185}, {508, 541, 168, 185}, 558};

constexpr int kHalfColumn = 226;
constexpr int kFullColumn = 508;

bool IsSelected(const MenuLine& line, const NdSettings& nd) {
  return line.option ? nd.*line.option : IsOn(nd.*line.layer);
}

// Switching WXR on sets its layer to NdLayer::Menu and TERR to Off. Switching WXR off leaves TERR
// alone, so both may be off but this menu never turns both on.
void Toggle(const MenuLine& line, NdSettings& nd) {
  const bool on = !IsSelected(line, nd);
  if (line.option) {
    nd.*line.option = on;
    return;
  }
  nd.*line.layer = on ? NdLayer::Menu : NdLayer::Off;
  if (on && line.rival) nd.*line.rival = NdLayer::Off;
}

// The drawing below has x 0 at the menu's column.

void DrawPanel(Canvas& canvas, int bottom) {
  const Point outline[] = {{0, 25}, {55, 25}, {55, bottom}, {-12, bottom}, {-12, 33}, {-5, 33}};
  canvas.FillPolygon(outline, Black());
  canvas.Polygon(outline, {White(), 2});
}

// Painted in order: the body, a light band along the upper left edge, then dark lines down the
// right side, which make it look raised. The diamond is centred on x 0 and is 12 units high.
void DrawDiamond(Canvas& canvas, int y, bool on) {
  canvas.FillPolygon({{0, y}, {6, y + 6}, {0, y + 12}, {-6, y + 6}}, on ? Green() : Grey());
  canvas.FillPolygon({{0, y - 2}, {0, y}, {-6, y + 6}, {-8, y + 6}}, LightGrey());
  canvas.Lines({{0, y}, {6, y + 6}, {0, y + 12}}, {DarkGrey(), 2});
}

void DrawLine(Canvas& canvas, const Menu& menu, const MenuLine& line, bool on) {
  if (line.rival) {
    DrawDiamond(canvas, line.y, on);
  } else {
    DrawMfdButton(canvas, {-7, line.y, 12, 12});
    // The VSD tick sits one unit lower than the others: it starts at y 44 for the line at 37.
    const int tick_drop = line.option == &NdSettings::nd_vsd_on ? 7 : 6;
    if (on) DrawMenuTick(canvas, {-6, line.y + tick_drop});
  }
  canvas.Text(line.label, Point{0, line.y} + menu.label_offset, Bold(menu.label_size));
}

// In the map menu the boxes are at y 255 and 273, which leaves the rule at 291 and the EXIT button
// at 298 to 313, inside its click zone of 295 to 314. FIR and AIRSP have no click zone.
void DrawFooter(Canvas& canvas, const Menu& menu) {
  int y = menu.footer_y;
  for (const char* unavailable : {"FIR", "AIRSP"}) {
    canvas.Rectangle({-7, y, 13, 13}, Cyan());
    canvas.Text(unavailable, {menu.label_offset.x, y + 2}, Bold(10, Cyan()));
    y += 18;
  }
  canvas.Line({-12, y}, {45, y}, White());
  DrawMfdButton(canvas, {0, y + 7, 30, 15}, "EXIT");
}

// Every mode other than Map gets the shorter plan menu.
const Menu& MenuOf(const NdSettings& nd) { return nd.nd_mode == NdMode::Map ? kMapMenu : kPlanMenu; }

}  // namespace

void DrawNdOverlayMenu(Canvas& canvas, DuWindow window) {
  const NdSettings& nd = nd_settings[window.PilotSide()];
  const Menu& menu = MenuOf(nd);
  const auto scope = canvas.Save();
  canvas.Translate({window.IsFullSize() ? kFullColumn : kHalfColumn, 0});
  DrawPanel(canvas, menu.bottom);
  for (const MenuLine& line : menu.lines) DrawLine(canvas, menu, line, IsSelected(line, nd));
  for (const int y : menu.separators) canvas.Line({-12, y}, {55, y}, White());
  DrawFooter(canvas, menu);
}

void OnNdOverlayMenuClick(DuPoint point, DuWindow window) {
  NdSettings& nd = nd_settings[window.PilotSide()];
  const Menu& menu = MenuOf(nd);
  const bool full = window.IsFullSize();
  for (const MenuLine& line : menu.lines) {
    // The zone starts just left of the drawn boxes: the half-size column is 226 and a box begins 7
    // to its left, at 219, against a zone from 218.
    const DuZone zone{full ? 501 : 218, full ? menu.full_lines_right : 275, line.click_top, line.click_bottom};
    if (zone.Contains(point)) Toggle(line, nd);
  }
  if ((full ? menu.full_exit : menu.half_exit).Contains(point)) nd.nd_menu = false;
}

}  // namespace k40::deck
