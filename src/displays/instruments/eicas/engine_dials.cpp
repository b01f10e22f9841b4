/*
 * Draws the round engine dials in rows, with one dial per engine in each. DrawEngineDials chooses
 * the rows, DrawRow moves the origin to a dial's centre and reads that engine, and the row's own
 * function draws scale, pointer, marks and readout about that origin. With Morland engines a TPR
 * row comes on top and moves the others down; without them N1 is the top row and carries the
 * thrust command. The same engine type also selects several of the limits.
 */
#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/cabin.h"
#include "controls/state/efis.h"
#include "controls/state/engines.h"
#include "core/state.h"
#include "displays/instruments/eicas/elements.h"
#include "interface/own_aircraft.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr PerSide<int> kDialX{35, 113};
constexpr int kRowPitch = 60;
constexpr double kRadius = 28;
constexpr double kOuterRadius = 32;
constexpr double kInnerRadius = 20;
constexpr double kSweep = 210;  // degrees, clockwise from three o'clock

// Full scale lies at the end of the sweep, so 55 percent stands at 105 degrees.
constexpr double kPercentFullScale = 110;
constexpr double kEgtFullScale = 897;  // Celsius

// Percent, but for the exhaust temperatures.
constexpr double kOverspeedN1 = 108.5;
constexpr double kMorlandOverspeedN1 = 100.8;
constexpr double kOverspeedN2 = 118;
constexpr double kMorlandHighestN2 = 100.6;
constexpr double kCommandShownN2 = 62;
constexpr double kMorlandCommandShownN2 = 53;
constexpr double kStartMarkN2 = 58;
constexpr double kStartMarkShownBelowN2 = 62;
constexpr double kTprBoxAmberN1 = 109.5;
constexpr double kTprTextAmberN1 = 110;
constexpr double kAmberEgt = 1030;
constexpr double kRedEgt = 1070;
constexpr double kMorlandAmberEgt = 850;
constexpr double kMorlandRedEgt = 920;

// One engine's values as read for one dial. Controls() is not part of that reading: it looks at
// the shared engine state whenever it is called.
struct EngineReadings {
  Side side;
  double n1;
  double n2;
  double egt;

  bool IsTurning() const { return n2 > kEngineAtRestN2; }
  const EngineControls& Controls() const { return engine_controls[side]; }
};

EngineReadings ReadEngine(Side side) {
  // Sets one engine's temperature 2 percent above what the conversion gives.
  constexpr PerSide<double> kEgtFactor{1, 1.02};
  const double rankine = ReadSidedToken(side, Token::ExhaustHeat1, Token::ExhaustHeat2);
  const double n2 = ReadEngineCorrectedN2(side);
  return {.side = side,
          .n1 = ReadEngineCorrectedN1(side),
          .n2 = HasMorlandEngines() ? std::min(n2, kMorlandHighestN2) : n2,
          .egt = (rankine - 491.69) * 5 / 9 * kEgtFactor[side]};
}

// The clamp keeps pointers and marks on the scale: 120 percent would come to 229 degrees and is
// held at 210, and a negative value is held at 0.
double PercentAngle(double percent) { return std::clamp(percent / kPercentFullScale * kSweep, 0.0, kSweep); }

// The parts of a dial, drawn about the canvas's origin.

void DrawRadial(Canvas& canvas, double angle, double from, double to, Color color) {
  const Point direction{CosDeg(angle), SinDeg(angle)};
  canvas.Line(direction * from, direction * to, EicasPen(color));
}

// Limit marks stand outside the scale, from its arc outwards.
void DrawLimitMark(Canvas& canvas, double angle, Color color = nominal::kRed) {
  DrawRadial(canvas, angle, kRadius, kOuterRadius, color);
}

// How a dial shows its state. A red line stays at full red when the displays are dimmed; what is filled dims.
struct Shade {
  Color line;    // scale, pointer and readout box
  Color text;    // readout
  Color sector;  // the swept part of the dial
};
Shade NormalShade() { return {White(), White(), Grey()}; }
Shade CautionShade() { return {Amber(), Amber(), Amber()}; }
Shade ExceededShade() { return {nominal::kRed, Red(), Red()}; }

void DrawScale(Canvas& canvas, bool filled, double angle, const Shade& shade) {
  const Rect face = Rect::Around({}, kRadius);
  // The sector is filled first so that the arc and the pointer lie on top of it.
  if (filled) canvas.FillPie(face, 0, angle, shade.sector);
  canvas.Arc(face, 0, kSweep, EicasPen(shade.line));
}

void DrawCommand(Canvas& canvas, double actual_angle, double command_percent, Color color) {
  const double angle = PercentAngle(command_percent);
  // The arc spans the gap between actual and commanded, whichever is greater. With the pointer at
  // 90 degrees, a command at 120 starts the arc at 90 and one at 60 starts it at 60, each 30 long.
  canvas.Arc(Rect::Around({}, kOuterRadius), std::min(actual_angle, angle), std::abs(angle - actual_angle),
             EicasPen(color));
  DrawLimitMark(canvas, angle, color);
}

void DrawReferenceCaret(Canvas& canvas) {
  const auto scope = canvas.Save();
  canvas.Rotate(PercentAngle(thrust_marks.fadec_green_line));
  // The tip touches the scale from outside. It is drawn at three o'clock and the rotation carries
  // it to its place.
  canvas.Lines({{34, -3}, {kRadius, 0}, {34, 3}}, EicasPen(Green()));
}

// Lies above three o'clock, in the part of the circle that the 210 degree sweep leaves free.
constexpr Rect kReadoutBox{0, -17, 35, 15};

void DrawReadout(Canvas& canvas, const std::string& text, Point at, Color color, Color frame, Rect box = kReadoutBox) {
  canvas.Rectangle(box, EicasPen(frame));
  canvas.Text(text, at, EicasFont(13, color));
}

void DrawTprDial(Canvas& canvas, const EngineReadings& engine) {
  const double tpr = engine.Controls().tpr;
  const double angle = PercentAngle(tpr);
  // The amber line is a percentage of N1, so it is converted before it can be placed on this dial.
  const double maximum = ConvertN1ToTprScale(thrust_marks.fadec_amber_line, flight.indicated_airspeed);
  DrawScale(canvas, engine.IsTurning(), angle, NormalShade());
  if (engine.n2 > kMorlandCommandShownN2) DrawCommand(canvas, angle, engine.Controls().n1_calc, White());
  if (engine.IsTurning()) DrawRadial(canvas, angle, 0, kOuterRadius, White());
  DrawLimitMark(canvas, kSweep);
  DrawRadial(canvas, PercentAngle(maximum), kInnerRadius, kRadius, Amber());
  DrawReferenceCaret(canvas);
  DrawReadout(canvas, engine.IsTurning() ? Format("%5.1f", tpr) : "", {engine.side == Side::Left ? 2 : 1, -15},
              engine.n1 < kTprTextAmberN1 ? White() : Amber(), engine.n1 <= kTprBoxAmberN1 ? White() : Amber());
}

void DrawN1Dial(Canvas& canvas, const EngineReadings& engine) {
  // True where N1 is the dial to set thrust by. It then gets the long pointer, the command, the
  // amber maximum and the caret, which otherwise belong to the TPR dial.
  const bool sets_thrust = !HasMorlandEngines();
  const double angle = PercentAngle(engine.n1);
  const bool too_fast = engine.IsTurning() && engine.n1 > (sets_thrust ? kOverspeedN1 : kMorlandOverspeedN1);
  const Shade state = too_fast ? ExceededShade() : NormalShade();
  const Color pointer = engine.n1 > kOverspeedN1 ? nominal::kRed : White();
  DrawScale(canvas, engine.IsTurning(), angle, state);
  if (engine.IsTurning()) DrawRadial(canvas, angle, 0, sets_thrust ? kOuterRadius : kRadius, pointer);
  if (sets_thrust) {
    if (engine.n2 > kCommandShownN2) DrawCommand(canvas, angle, engine.Controls().n1_calc, pointer);
    DrawRadial(canvas, PercentAngle(thrust_marks.fadec_amber_line), kInnerRadius, kOuterRadius, Amber());
    DrawReferenceCaret(canvas);
  }
  DrawLimitMark(canvas, kSweep);
  DrawReadout(canvas, engine.IsTurning() ? Format("%5.1f", engine.n1) : "", {engine.side == Side::Left ? 1 : 0, -15},
              state.text, pointer);
}

void DrawEgtDial(Canvas& canvas, const EngineReadings& engine) {
  constexpr double kAmberMarkAngle = 200;
  constexpr PerSide<Rect> kRedBox{{0, -15, 35, 15}, {0, -17, 35, 17}};
  constexpr PerSide<Point> kRedTextAt{{6, -15}, {6, -14}};
  // The Morland limits have to be passed, the others only reached: 920 is not yet red with Morland
  // engines, but 1070 is red without them.
  const bool red = HasMorlandEngines() ? engine.egt > kMorlandRedEgt : engine.egt >= kRedEgt;
  const bool amber = HasMorlandEngines() ? engine.egt > kMorlandAmberEgt : engine.egt >= kAmberEgt;
  const Shade state = red ? ExceededShade() : amber ? CautionShade() : NormalShade();
  // Has a full scale of its own, so PercentAngle does not serve here: 448.5 degrees Celsius stands
  // at half the sweep, 105.
  const double angle = std::min(engine.egt / kEgtFullScale * kSweep, kSweep);
  DrawScale(canvas, engine.IsTurning(), angle, state);
  DrawLimitMark(canvas, kAmberMarkAngle, Amber());
  DrawLimitMark(canvas, kSweep);
  if (engine.IsTurning()) DrawRadial(canvas, angle, 0, kRadius, state.line);
  DrawReadout(canvas, engine.IsTurning() ? Format("%4.0f", engine.egt) : "",
              red ? kRedTextAt[engine.side] : Point{2, -15}, state.text, state.line,
              red ? kRedBox[engine.side] : kReadoutBox);
}

void DrawN2Dial(Canvas& canvas, const EngineReadings& engine) {
  constexpr double kRedLineAngle = 205;
  const Shade state = engine.n2 >= kOverspeedN2 ? ExceededShade() : NormalShade();
  const double angle = PercentAngle(engine.n2);
  // Unlike the other dials, this one does not ask whether the engine turns: sector, pointer and
  // figure are drawn even at rest.
  DrawScale(canvas, true, angle, state);
  DrawRadial(canvas, angle, 0, kRadius, state.line);
  DrawLimitMark(canvas, kRedLineAngle);
  const EngineControls& controls = engine.Controls();
  const bool starting = controls.start_selector == StartSelector::Start && controls.thrott == FuelControl::Run;
  // The mark itself stands at 58 for both engine types, but it goes at different speeds: at N2 60
  // it is still drawn without Morland engines and gone with them.
  if (starting && engine.n2 < (HasMorlandEngines() ? kStartMarkN2 : kStartMarkShownBelowN2)) {
    DrawRadial(canvas, PercentAngle(kStartMarkN2), kInnerRadius, kRadius, Green());
  }
  DrawReadout(canvas, Format("%5.1f", engine.n2), {1, -15}, state.text, state.line);
}

// Describes a row as data, so that DrawRow can serve all four. The x of label_at is the format's
// own, since the labels are drawn outside the dials' moved origin.
struct DialRow {
  void (*draw)(Canvas&, const EngineReadings&);
  const char* label;
  Point label_at;  // y from the row's centre
  const char* subscript = "";
};
constexpr DialRow kTprRow{DrawTprDial, "TPR", {68, 24}};
constexpr DialRow kN1Row{DrawN1Dial, "N", {68, 24}, "1"};
constexpr DialRow kEgtRow{DrawEgtDial, "EGT", {65, 20}};
constexpr DialRow kN2Row{DrawN2Dial, "N", {68, 20}, "2"};

void DrawRow(Canvas& canvas, const DialRow& row, int y) {
  for (const Side side : kSides) {
    // The scope has to end with each dial, or the second translation would add to the first.
    const auto scope = canvas.Save();
    canvas.Translate({kDialX[side], y});
    row.draw(canvas, ReadEngine(side));
  }
  const Point label_at = row.label_at + Point{0, y};
  canvas.Text(row.label, label_at, EicasFont(9, LabelCyan()));
  canvas.Text(row.subscript, label_at + Point{5, 3}, EicasFont(9, LabelCyan()));
}

bool IsAntiIceWorking(Selector selector) {
  constexpr double kAirborneFt = 50;
  constexpr double kColdestCelsius = -40;
  constexpr double kWarmestCelsius = 10;
  constexpr double kIceDetectedPercent = 0.02;
  const double celsius = ReadTotalAirTemp();
  // In Auto the system works only in flight, from -40 up to but not including 10 degrees, with
  // enough ice: 2000 ft, 5 degrees and a load of 0.05 will do, but at 10 degrees it stops. On
  // skips all these tests.
  const bool icing = flight.radio_altitude > kAirborneFt && celsius >= kColdestCelsius && celsius < kWarmestCelsius &&
                     ReadToken(Token::IceLoad) > kIceDetectedPercent;
  return selector == Selector::On || (selector == Selector::Auto && icing);
}

void DrawAntiIceLabels(Canvas& canvas) {
  constexpr PerSide<Point> kEngineAt{{15, 25}, {93, 25}};
  constexpr PerSide<Point> kWingAt{{5, 75}, {140, 75}};
  const TextStyle style = EicasFont(9, Green());
  for (const Side side : kSides) {
    if (IsAntiIceWorking(ice_protection.ai_eng_switch[side])) canvas.Text("EAI", kEngineAt[side], style);
    // One switch serves both wings, so the two WAI labels come and go together, while each EAI
    // follows its own engine's selector.
    if (IsAntiIceWorking(ice_protection.wing_antice_switch)) canvas.Text("WAI", kWingAt[side], style);
  }
}

}  // namespace

// Blends two curves by airspeed, the first alone up to 100 kt and the second alone from 300 kt.
// For N1 100 they give about 86.7 and 93.4, so 200 kt yields about 90.0. At N1 0 the slow curve
// falls below zero, and the result is held at 0.
double ConvertN1ToTprScale(double n1, double airspeed_kt) {
  constexpr double kSlowKt = 100;
  constexpr double kFastKt = 300;
  const double slow = (-0.0023 * n1 + 1.1) * n1 - 0.3019;
  const double fast = ((-0.000135 * n1 + 0.025339) * n1 - 0.256085) * n1 + 0.590333;
  const double share_of_fast = std::clamp((airspeed_kt - kSlowKt) / (kFastKt - kSlowKt), 0.0, 1.0);
  return std::max(0.0, std::lerp(slow, fast, share_of_fast));
}

void DrawEngineDials(Canvas& canvas) {
  constexpr int kTopRowY = 40;
  // With Morland engines the rows lie at 40, 100, 160 and 220; without them N1 takes the top place
  // and the rows lie at 40, 100 and 160.
  const int n1_y = kTopRowY + (HasMorlandEngines() ? kRowPitch : 0);
  if (HasMorlandEngines()) DrawRow(canvas, kTprRow, kTopRowY);
  DrawRow(canvas, kN1Row, n1_y);
  DrawRow(canvas, kEgtRow, n1_y + kRowPitch);
  if (glareshield.eicas_eng_button) DrawRow(canvas, kN2Row, n1_y + 2 * kRowPitch);
  DrawAntiIceLabels(canvas);
}

}  // namespace k40::deck
