// A picture of the backup EFIS control and display select panel. None of its keys acts.
#include "displays/units/buttons.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 9;

// The page's own colours do not dim.
constexpr Color kCheckBoxGrey{82, 82, 82};
constexpr Color kEntryBarGrey{83, 83, 98};
constexpr Color kEntryFrameGrey{87, 75, 78};

constexpr Rect kGroups[] = {
    {11, 107, 70, 130},   // minimums
    {211, 107, 70, 130},  // barometric setting
    {91, 167, 100, 70},   // range
    {46, 282, 65, 25},   {171, 282, 65, 25}, {106, 312, 70, 25},
};

// The defaults fit the common key, so an entry gives a size just where it differs. EFIS CTRL
// BACKUP is 90 wide and runs from 95 to 185, flush with the left edge of CAPT and the right edge
// of FO (143 + 42).
struct PanelKey {
  const char* label;
  Point at;
  int width = 42;
  int height = 20;
};
constexpr PanelKey kKeys[] = {
    {"CAPT", {95, 57}},
    {"FO", {143, 57}},
    {"EFIS CTRL BACKUP", {95, 83}, 90},
    {"200", {21, 117}},
    {"29.29 UL", {221, 117}},
    {"-", {95, 177}},
    {"+", {143, 177}},
    {"RST", {21, 207}},
    {"CTR", {119, 207}},
    {"STD", {221, 207}},
    {"WXR", {71, 247}},
    {"TFC", {119, 247}},
    {"TERR", {167, 247}},
    {"SYS", {71, 345}},
    {"CDU", {119, 345}},
    {"INFO", {167, 345}},
    {"ENG", {11, 377}},
    {"CHKL", {71, 372}},
    {"COMM", {119, 372}},
    {"ND", {167, 372}},
    {"EICAS", {231, 340}, 43, 25},
    {"CANC/RCL", {231, 377}, 43},
};

// Placed by the top of the diamond.
constexpr FixedText kSelectors[] = {
    {"RADIO", {31, 152}}, {"BARO", {31, 177}}, {"IN HG", {231, 152}}, {"HPA", {231, 177}}, {"L", {56, 287}},
    {"R", {86, 287}},     {"L", {181, 287}},   {"R", {211, 287}},     {"L", {116, 317}},   {"R", {151, 317}},
};

// The place is the corner of a 20-unit box, not of its caption: FPV has its box at (99, 127) and
// its text at (121, 132).
constexpr FixedText kCheckBoxes[] = {{"FPV", {99, 127}}, {"MTRS", {143, 127}}};
constexpr FixedText kUnits[] = {{"FT", {66, 122}}, {"IN", {266, 122}}};

// The shaft has a gap from 249 to 256, and a marker closes each end. The arrow lies inside the
// EICAS key, so it has to be drawn after the keys.
void DrawEicasTransferArrow(Canvas& canvas) {
  canvas.Line({236, 347}, {249, 347}, {nominal::kWhite, 2});
  canvas.Line({266, 347}, {256, 347}, {nominal::kWhite, 2});
  FillMarkerQuadLeft(canvas, {233, 347}, White());
  FillMarkerQuad(canvas, {271, 347}, White());
}

// The bar goes down first, or it would cover the field, which leaves 2 units of it above and 12
// below.
void DrawEntryBar(Canvas& canvas) {
  constexpr Rect kField{40, 404, 202, 16};
  canvas.FillRectangle({0, 402, 282, 30}, kEntryBarGrey);
  canvas.FillRectangle(kField, Black());
  canvas.Rectangle(kField, kEntryFrameGrey);
}

}  // namespace

void DrawEfisDspPage(Canvas& canvas) {
  const TextStyle caption = Bold(kFontSize, nominal::kWhite);
  // The groups are filled with black and would hide the keys, selectors and check boxes that stand
  // on them if they came later.
  for (const Rect group : kGroups) DrawRoundedRect(canvas, group, White(), Black());
  for (const PanelKey& key : kKeys) DrawMfdButton(canvas, {key.at.x, key.at.y, key.width, key.height}, key.label);
  for (const FixedText& selector : kSelectors) {
    DrawBevelButton(canvas, selector.at, BevelState::Unselected);
    canvas.Text(selector.text, selector.at + Point{10, 3}, caption);
  }
  for (const FixedText& box : kCheckBoxes) {
    canvas.FillRectangle({box.at.x, box.at.y, 20, 20}, kCheckBoxGrey);
    canvas.Text(box.text, box.at + Point{22, 5}, caption);
  }
  DrawTexts(canvas, kUnits, caption.In(nominal::kCyan));
  canvas.Line({48, 312}, {68, 340}, nominal::kWhite);
  canvas.Line({234, 312}, {213, 340}, nominal::kWhite);
  DrawEicasTransferArrow(canvas);
  DrawEntryBar(canvas);
}

}  // namespace k40::deck
