// The keypad of a tuning and control panel. A key only writes its variable, on which the server acts.
#include "fbw/module.h"
#include "fbw/tuning/state.h"
#include "panels/tcp/gauges.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "support/artwork/artwork.h"
#include "support/numbers.h"
#include "support/panel_gauge.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using namespace artwork;

constexpr Size kKeypadSize{536, 612};
// Must agree with the place and size of the screen gauge that lies over it, or the dark well shows
// beside the glass.
constexpr Rect kScreenArea{66, 76, 403, 308};
constexpr Rect kCloseBox{504, 0, 32, 37};
constexpr int kKeypadWindow = 5014;

enum class Cap { Word, Digit, Dash, TwoWayArrow, Round };

// The name goes into the variable that a click writes, while the legend is only drawn. The legend
// defaults to the name, so it has to be declared after it; "DEC" overrides it to show a point.
struct Key {
  const char* name;  // in its variable
  Rect box;
  Cap cap = Cap::Word;
  const char* legend = name;
};

constexpr Key kKeys[] = {
    {"VHF", {49, 19, 50, 30}},
    {"HF", {113, 19, 50, 30}},
    {"SAT", {177, 19, 50, 30}},
    {"CAB", {238, 19, 50, 30}},
    {"GPWS", {304, 19, 50, 30}},
    {"WXR", {369, 19, 50, 30}},
    {"XPDR", {432, 19, 50, 30}},
    {"1", {52, 410, 38, 40}, Cap::Digit},
    {"2", {107, 410, 38, 40}, Cap::Digit},
    {"3", {161, 410, 38, 40}, Cap::Digit},
    {"4", {52, 460, 38, 40}, Cap::Digit},
    {"5", {107, 460, 38, 40}, Cap::Digit},
    {"6", {161, 460, 38, 40}, Cap::Digit},
    {"7", {52, 510, 38, 40}, Cap::Digit},
    {"8", {107, 510, 38, 40}, Cap::Digit},
    {"9", {161, 510, 38, 40}, Cap::Digit},
    {"DEC", {52, 560, 38, 40}, Cap::Digit, "."},
    {"0", {107, 560, 38, 40}, Cap::Digit},
    {"CLR", {161, 560, 38, 40}},
    {"XFR", {241, 432, 51, 31}, Cap::TwoWayArrow},
    {"NAV", {458, 420, 52, 38}},
    {"MENU", {458, 474, 52, 38}},
    {"OFF", {432, 542, 48, 48}, Cap::Round},
    {"PRVPG", {240, 546, 51, 31}, Cap::Word, "PREV\nPAGE"},
    {"NXTPG", {312, 546, 52, 38}, Cap::Word, "NEXT\nPAGE"},
    {"L1", {10, 152, 43, 26}, Cap::Dash},
    {"L2", {10, 208, 43, 26}, Cap::Dash},
    {"L3", {10, 266, 43, 26}, Cap::Dash},
    {"L4", {10, 325, 43, 26}, Cap::Dash},
    {"R1", {484, 152, 43, 26}, Cap::Dash},
    {"R2", {484, 208, 43, 26}, Cap::Dash},
    {"R3", {484, 266, 43, 26}, Cap::Dash},
    {"R4", {484, 325, 43, 26}, Cap::Dash},
};

// The halves of the STBY STEP rocker, which only the first panel has: their variable carries the direction.
struct StepKey {
  Rect box;
  int code;
  Point pointing;
};
// The y axis runs downwards, so {0, -1} points up: the upper half sends 2 and the lower half 1.
constexpr StepKey kStepKeys[] = {{{397, 432, 28, 37}, 2, {0, -1}}, {{397, 469, 28, 37}, 1, {0, 1}}};

void DrawArrowHead(Canvas& canvas, Point base, Point pointing) {
  // Swapping x and y gives a perpendicular only for directions along an axis, which are the ones
  // used here. The head is 9 long and 12 wide at its base.
  const Point across = Point{pointing.y, pointing.x} * 6;
  canvas.FillPolygon({base + pointing * 9, base + across, base - across}, kLettering);
}

void DrawKeypadKey(Canvas& canvas, const Key& key) {
  // Only the drawn box is evened out: PRVPG at 31 and NXTPG at 38 both appear 34 high, while their
  // mouse areas keep the heights in the table.
  const Point centre = key.box.Centre();
  // Keys that stand in a row are drawn at one height.
  const Rect box{key.box.x, key.box.y, key.box.width, Contains(key.legend, "\n") ? 34 : key.box.height};
  if (key.cap == Cap::Word) return DrawKey(canvas, box, key.legend, 12.5);
  if (key.cap == Cap::Digit) return DrawKey(canvas, box, key.legend, 21);
  if (key.cap == Cap::Round) return DrawRoundButton(canvas, centre, box.width / 2, key.legend);
  // Dash and TwoWayArrow keys are drawn blank with a bar, so their legends never appear; XFR is
  // lettered on the plate instead. Each arrow head starts 8 from the centre and ends at 17, beyond
  // the bar's end at 10.
  DrawKey(canvas, box, "");
  canvas.Line(centre - Point{10, 0}, centre + Point{10, 0}, {kLettering, 3});
  if (key.cap != Cap::TwoWayArrow) return;
  for (const int way : {-1, 1}) DrawArrowHead(canvas, centre + Point{8 * way, 0}, {way, 0});
}

void DrawKeypad(Canvas& canvas, int screen_number) {
  DrawPlate(canvas, FaceOf(kKeypadSize));
  for (const Point screw : {Point{20, 20}, {20, 592}, {516, 592}}) DrawScrew(canvas, screw, 7);
  DrawRoundButton(canvas, kCloseBox.Centre(), 11, "X");
  canvas.FillRoundedRectangle(kScreenArea.Grown(8), 10, Shaded(kPlate.Scaled(0.45), -0.4));
  canvas.FillRectangle(kScreenArea, Color{5, 7, 9});
  DrawSeam(canvas, {220, 410}, {220, 600});
  DrawLabel(canvas, "XFR", {266, 420}, 12);
  DrawLabel(canvas, "PANEL", {456, 531}, 12);
  for (const Key& key : kKeys) DrawKeypadKey(canvas, key);
  if (screen_number != 1) return;
  DrawLabel(canvas, "STBY\nSTEP", {370, 469}, 12);
  for (const StepKey& key : kStepKeys) {
    DrawKey(canvas, key.box, "");
    // Starting the head 4 behind the centre leaves its 9 units nearly centred on the key.
    DrawArrowHead(canvas, key.box.Centre() - key.pointing * 4, key.pointing);
  }
}

MouseRect KeyBox(Rect box, const char* name, int value) {
  // The variable's name is put together once, when the gauge is built, and the click only writes.
  // The panels share the variables and the value tells them apart: VHF on panel 2 writes 2 to
  // ZX_AFT_NAV_L_VHF_Button. STEP writes its direction instead.
  return PushBox(box, [variable = Format("ZX_AFT_NAV_L_%s_Button", name), value] { WriteNamed(variable, value); });
}

Gauge KeypadOf(int screen_number) {
  Gauge gauge = PanelGauge("TCP", kKeypadSize, [=](Canvas& canvas) { DrawKeypad(canvas, screen_number); });
  // This assignment replaces the whole list, so it has to come before the keys are appended.
  gauge.mouse_rects = {PushBox(kCloseBox, [] { SendKeyEvent(KeyEvent::FlipWindowA, kKeypadWindow); })};
  for (const Key& key : kKeys) gauge.mouse_rects.push_back(KeyBox(key.box, key.name, screen_number));
  if (screen_number != 1) return gauge;
  for (const StepKey& key : kStepKeys) gauge.mouse_rects.push_back(KeyBox(key.box, "STEP", key.code));
  return gauge;
}

// The parameter is known only once the gauge has been placed.
void TakeScreenNumber(Gauge& gauge, Service service) {
  const int screen_number = LeadingInt(gauge.parameter);
  // A number outside the panels leaves the gauge as it was built, as the keypad of panel 1.
  if (service != Service::ConnectToWindow || !HasIndex(tcp_screens, screen_number - 1)) return;
  Gauge keypad = edge.Guard(KeypadOf(screen_number));
  // Elements and mouse areas are replaced together, so that the picture and the values written
  // belong to the same panel. Appending instead would leave the areas of panel 1 active.
  gauge.elements = std::move(keypad.elements);
  gauge.mouse_rects = std::move(keypad.mouse_rects);
}

}  // namespace

Gauge TcpKeypadGauge() {
  Gauge gauge = KeypadOf(1);
  gauge.on_service = TakeScreenNumber;
  return gauge;
}

}  // namespace k40::fbw
