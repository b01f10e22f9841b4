// A pilot's EFIS control panel, with the display select panel on its inboard side.
#include "controls/actions/display_select.h"

#include "controls/actions/efis.h"
#include "controls/panels/gauges.h"
#include "controls/panels/panel.h"
#include "controls/state/glareshield_variables.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

using namespace artwork;
using Boxes = PerSide<Rect>;

constexpr Size kSize{452, 227};
constexpr double kLabelSize = 8;
constexpr double kTitleSize = 9;

// The two sides are mirrored, and each pair of plates fills the width: 298 + 154 = 452 for the
// captain, 156 + 296 = 452 for the first officer.
constexpr Boxes kEfisPlate{{0, 0, 298, 227}, {156, 0, 296, 227}};
constexpr Boxes kSelectPlate{{298, 0, 154, 227}, {0, 0, 156, 227}};

// Of the controls that share a shaft, the inner ones come later and take the click.
constexpr Boxes kMinimumsRing{{20, 50, 56, 55}, {182, 50, 56, 55}};
constexpr Boxes kMinimumsKnob{{29, 56, 38, 39}, {191, 56, 38, 39}};
// A single box rather than one per side, because just the captain's knob carries the reset button.
constexpr Rect kMinimumsReset{40, 67, 16, 16};
// This area lies above the ring that is drawn: it ends at y 43, while the ring, of radius 27 round
// the STD button's centre at y 77, begins at 50.
constexpr Boxes kBaroUnitsRing{{214, 16, 68, 27}, {382, 16, 68, 27}};
constexpr Boxes kBaroKnob{{213, 47, 69, 57}, {383, 47, 69, 57}};
constexpr Boxes kStdButton{{231, 60, 34, 34}, {398, 60, 34, 34}};
constexpr Boxes kRangeKnob{{191, 126, 42, 42}, {355, 126, 42, 42}};
constexpr Boxes kCtrButton{{202, 138, 16, 16}, {366, 138, 16, 16}};
constexpr Boxes kNdKnob{{54, 127, 48, 40}, {221, 127, 48, 40}};
constexpr Boxes kMenuButton{{68, 135, 23, 20}, {233, 135, 23, 20}};

constexpr Detent kMinimumsReferences[] = {{-35, "RADIO"}, {35, "BARO"}};
constexpr Detent kBaroUnits[] = {{-30, "IN"}, {30, "HPA"}};

// These controls stay where they are put, as in the 3D cockpit; the poller brings the state into line.
void FlipVariable(const PerSide<NamedVariable>& variables, Side side) {
  // Whatever is not 1 counts as off, so 0 and a stray 2 both become 1, and 1 becomes 0.
  WriteNamed(variables[side], ReadNamed(variables[side]) != 1);
}
void FlipMetres(Side side) { FlipVariable(kMetresKeys, side); }
void FlipRadioBaro(Side side) { FlipVariable(kRadioBaroKnobs, side); }

// With the format as a template argument, each key gets a plain function that fits the `press`
// pointer of PanelKey, which could not hold a lambda with a capture.
template <FormatKey kKey>
void PressFormatKey(Side side) {
  OnDspKey(side, kKey);
}

enum class Shape { Square, Round };

// A key as both the drawing and the mouse list see it. The box is looked up by side, and `press`
// is told the side when it is called.
struct PanelKey {
  Boxes box;
  NamedVariable name;
  void (*press)(Side);
  Shape shape = Shape::Square;
};

// The EICAS, ENG and CAN/RCL entries ignore the side they are given, so a press on either pilot's
// panel does the same thing.
constexpr PanelKey kKeys[] = {
    {{{104, 54, 30, 30}, {268, 54, 30, 30}}, "FPV", OnFpvButton, Shape::Round},
    {{{164, 54, 30, 30}, {328, 54, 30, 30}}, "MTRS", FlipMetres, Shape::Round},
    {{{78, 196, 40, 24}, {243, 194, 40, 24}}, "WXR", OnWxrButton},
    {{{122, 194, 40, 24}, {286, 194, 40, 24}}, "TFC", OnTfcButton},
    {{{167, 194, 40, 24}, {332, 194, 40, 24}}, "TERR", OnTerrButton},
    {{{325, 25, 38, 22}, {32, 25, 38, 22}}, "L", [](Side side) { OnMfdKey(side, MfdHalf::Left); }},
    {{{385, 25, 38, 22}, {94, 25, 38, 22}}, "R", [](Side side) { OnMfdKey(side, MfdHalf::Right); }},
    {{{308, 69, 38, 20}, {16, 69, 38, 20}}, "SYS", PressFormatKey<FormatKey::Sys>},
    {{{354, 69, 38, 20}, {62, 69, 38, 20}}, "CDU", PressFormatKey<FormatKey::Cdu>},
    {{{403, 69, 38, 20}, {110, 69, 38, 20}}, "INFO", PressFormatKey<FormatKey::Info>},
    {{{308, 97, 38, 20}, {16, 97, 38, 20}}, "CHKL", PressFormatKey<FormatKey::Chkl>},
    {{{354, 97, 38, 20}, {62, 97, 38, 20}}, "COMM", PressFormatKey<FormatKey::Comm>},
    {{{403, 97, 38, 20}, {110, 97, 38, 20}}, "ND", PressFormatKey<FormatKey::Nd>},
    {{{362, 144, 28, 28}, {68, 144, 28, 28}}, "EICAS", [](Side) { OnDspEicasKey(); }, Shape::Round},
    {{{313, 189, 47, 25}, {20, 189, 47, 25}}, "ENG", [](Side) { OnEicasEngKey(); }},
    {{{395, 194, 26, 26}, {101, 194, 26, 26}}, "CAN/RCL", [](Side) { OnEicasCancelRecallKey(); }, Shape::Round},
};

void DrawPanelKey(Canvas& canvas, const PanelKey& key, Side side) {
  Rect box = key.box[side];
  if (key.shape == Shape::Round) {
    DrawLabel(canvas, key.name, {box.Centre().x, box.y - 7}, kTitleSize);
    return DrawRoundButton(canvas, box.Centre(), box.width / 2);
  }
  // Just the drawing is levelled: the captain's WXR key is drawn at y 194, while its mouse area
  // stays at 196.
  box.y = key.box[Side::Fo].y;  // the captain's WXR box lies a little below its row
  DrawKey(canvas, box, key.name, kTitleSize);
}

// The pointer stands at the first detent unless `second` is set, so the span must hold two entries
// in that order.
void DrawTwoWayRing(Canvas& canvas, Point centre, const char* title, std::span<const Detent> detents, bool second) {
  constexpr double kRadius = 27;
  DrawLabel(canvas, title, {centre.x, 20}, kTitleSize);
  DrawDetents(canvas, centre, kRadius, detents, kLabelSize);
  DrawRing(canvas, centre, kRadius, detents[second ? 1 : 0].angle);
}

void DrawKnobWithButton(Canvas& canvas, Point centre, double radius, const char* button) {
  DrawKnob(canvas, centre, radius);
  DrawRoundButton(canvas, centre, 0.62 * radius, button);
}

// Each shaft is drawn from the outside in, so that the knob covers the middle of its ring and the
// button the middle of the knob. The centres are mostly taken from the innermost button's box,
// which can differ a little from the knob's: for the captain's range knob, 210 against 212.
void DrawEfisKnobs(Canvas& canvas, Side side) {
  const Point minimums = kMinimumsKnob[side].Centre();
  DrawTwoWayRing(canvas, minimums, "MINS", kMinimumsReferences, efis[side].mins_baro);
  side == Side::Capt ? DrawKnobWithButton(canvas, minimums, 19, "RST") : DrawKnob(canvas, minimums, 19);

  const Point baro = kStdButton[side].Centre();
  DrawTwoWayRing(canvas, baro, "BARO SET", kBaroUnits, efis[side].baroset_units == BaroUnits::Hectopascals);
  DrawKnob(canvas, baro, 19, "STD");

  const Point menu = kMenuButton[side].Centre();
  DrawLabel(canvas, "ND", {menu.x, 116}, kTitleSize);
  DrawLabel(canvas, "MAP", menu + Point{-35, -10}, kLabelSize);
  DrawLabel(canvas, "PLAN", menu + Point{37, -10}, kLabelSize);
  DrawKnobWithButton(canvas, menu, 22, "MENU");

  const Point range = kCtrButton[side].Centre();
  DrawLabel(canvas, "RANGE", {range.x, 116}, kTitleSize);
  // The marks stand 30 to either side of the shaft: with the captain's centre at 210, `way` puts
  // them at 180 and 240.
  for (const int way : {-1, 1}) DrawPlusOrMinus(canvas, range + Point{30 * way, -11}, 3, way);
  DrawKnobWithButton(canvas, range, 21, "CTR");
}

void DrawPanel(Canvas& canvas, Side side) {
  constexpr Boxes kLeftBar{{327, 14, 34, 7}, {34, 14, 34, 7}};
  constexpr Boxes kRightBar{{387, 14, 34, 7}, {96, 14, 34, 7}};
  const Rect select = kSelectPlate[side];
  // The dark fill goes first and shows through between the plates: each is drawn half a unit
  // smaller on every side, which leaves a line one unit wide where they meet.
  canvas.FillRectangle(FaceOf(kSize), kFrame);
  DrawPlate(canvas, kEfisPlate[side].Grown(-0.5), kPanelScrewRadius);
  DrawPlate(canvas, select.Grown(-0.5), kPanelScrewRadius);
  DrawSeam(canvas, {select.x + 8, 125}, {select.Right() - 8, 125});

  // One flag drives both bars, so exactly one of them is lit at a time.
  const bool left_addressed = efis[side].dsp_mode_button == MfdHalf::Left;
  DrawLightBar(canvas, kLeftBar[side], left_addressed);
  DrawLightBar(canvas, kRightBar[side], !left_addressed);
  // The bracket is centred between the outer ends of the two bars; for the captain that is (327 +
  // 421) / 2 = 374.
  DrawBracket(canvas, "MFD", {(kLeftBar[side].x + kRightBar[side].Right()) / 2, 58}, 132, kTitleSize);

  for (const PanelKey& key : kKeys) DrawPanelKey(canvas, key, side);
  DrawEfisKnobs(canvas, side);
}

}  // namespace

Gauge DspGauge(Side side) {
  // Binds the side as the first argument. What the action still needs, such as the click for a
  // knob, is passed when the mouse area is worked.
  const auto own = [side](auto action) { return std::bind_front(action, side); };
  Gauge gauge = PanelGauge(side == Side::Capt ? "DSP_CAPT" : "DSP_FO", kSize,
                           [side](Canvas& canvas) { DrawPanel(canvas, side); });
  gauge.mouse_rects = {
      PushBox(kMinimumsRing[side], own(FlipRadioBaro), mouse::kEitherClick),
      TurnBox(kMinimumsKnob[side], OnMinimumsKnob),
      TurnBox(kBaroUnitsRing[side], own(OnBaroUnitsRing)),
      TurnBox(kBaroKnob[side], own(OnBaroKnob), mouse::kEitherClick | mouse::kRepeat),
      PushBox(kStdButton[side], own(OnBaroStdButton)),
      TurnBox(kRangeKnob[side], own(OnRangeKnob)),
      PushBox(kCtrButton[side], own(OnRangeCtrButton), mouse::kEitherClick),
      TurnBox(kNdKnob[side], own(OnNdMapKnob)),
      PushBox(kMenuButton[side], own(OnNdMapKnobPush)),
  };
  // Added after the ring and the knob that surround it; placed before them, it would lose its
  // clicks to them.
  if (side == Side::Capt) gauge.mouse_rects.push_back(PushBox(kMinimumsReset, OnMinimumsResetButton));
  for (const PanelKey& key : kKeys) gauge.mouse_rects.push_back(PushBox(key.box[side], own(key.press)));
  return gauge;
}

}  // namespace k40::deck
