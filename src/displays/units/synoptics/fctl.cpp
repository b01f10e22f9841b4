/*
 * Draws the control surfaces on a plan view of the aircraft, with readouts for trim, rudder,
 * hydraulics, generators and control mode, from global state and simulator readings. Surface
 * positions come in model units, are turned into a share of full travel and then into canvas
 * units; the pointer scales all end in DrawPointer. A position equal to kNoSurfacePosition has to
 * be caught before that arithmetic, and gives a crossed box instead. DrawFctlSynoptic paints the
 * plan view first, because the spoilers and scales lie on top of it, and the fixed labels last.
 */
#include <algorithm>
#include <cmath>

#include "common/sim_readers.h"
#include "controls/state/electrical.h"
#include "controls/state/hydraulics.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"
#include "support/numbers.h"
#include "support/stabiliser_trim.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The airframe halves are placed by this x, but the fin, scales and labels carry page coordinates
// of their own, so a change here alone would pull them apart.
constexpr int kCentreX = 141;
constexpr int kLowHydraulicPsi = 2000;
constexpr double kStowedSpoiler = 200;
constexpr double kSurfaceTravel = 100;  // model units from neutral to either stop
constexpr double kFullStabUnits = 16.75;
constexpr double kRadiansPerRudderTrimUnit = 0.17453 / 17;
constexpr double kRudderTrimShownFromUnits = 0.1;
constexpr double kRudderTrimScale = 0.0087265;  // radians a canvas unit
// At this scale the 40 canvas units from the centre to an end tick of the rudder scale stand for
// 0.43633.
constexpr double kRudderScale = 0.01090825;

// Right halves. The notches hold the scales of the surfaces.
constexpr Point kTailplane[] = {
    {22, 258}, {27, 263}, {37, 270}, {45, 275}, {54, 281}, {65, 288}, {74, 294}, {77, 297}, {79, 299},
    {80, 303}, {80, 315}, {75, 314}, {62, 312}, {56, 311}, {56, 295}, {41, 295}, {41, 309}, {32, 308},
};
// The notch from 111 to 126 falls at 252 to 267 on the page, where the right aileron has its scale
// and its no-data box. Move a notch and its entry in kSurfaces together.
constexpr Point kWing[] = {
    {20, 74},   {141, 136}, {141, 193}, {126, 190}, {126, 155}, {111, 155},
    {111, 188}, {67, 182},  {67, 155},  {52, 155},  {52, 181},
};
constexpr Point kFuselage[] = {
    {20, 60}, {20, 266}, {19, 273}, {18, 278}, {17, 281}, {15, 290}, {12, 297}, {9, 302}, {6, 308}, {4, 311}, {2, 314},
};

// Unlike the parts above, this is a whole outline in page coordinates.
constexpr Point kFin[] = {
    {141, 238}, {138, 241}, {137, 243}, {136, 259}, {136, 284}, {137, 294}, {138, 302}, {139, 307}, {140, 313},
    {141, 315}, {142, 313}, {143, 307}, {144, 302}, {145, 294}, {146, 284}, {146, 259}, {145, 243}, {144, 241},
};

// Left edges, seven to a wing, in the index order of flight_controls.spoiler. The length of this
// table also sets how many spoilers are read.
constexpr int kSpoilerX[] = {36, 47, 58, 69, 85, 96, 107, 165, 176, 187, 204, 215, 226, 237};

constexpr FixedText kLabels[] = {
    {"L AIL", {13, 209}},
    {"L FLPRN", {66, 209}},
    {"R FLPRN", {183, 209}},
    {"R AIL", {252, 209}},
    {"L ELEV", {55, 333}},
    {"R ELEV", {203, 333}},
    {"S", {65, 229}},
    {"T", {65, 242}},
    {"A", {65, 253}},
    {"B", {65, 266}},
    {"RUDDER TRIM", {207, 263}},
    {"RUDDER", {127, 352}},
    {"FLT CTRL MODE", {113, 372}},
};

struct ScalePlace {
  Rect no_data_box;
  int line_x;
  int tick_x;
  int pointer_x;
};

// The two ways from neutral are kept apart because neutral need not be mid-scale: the aileron goes
// from 187 up 29 to 158 or down 15 to 202. Their signs also give the sense of movement, so a low
// position moves the aileron pointer up but the elevator pointer down, from 318 to 338.
struct SurfaceScale {
  PerSide<double> FlightControls::*position;
  double neutral;
  int top;
  int neutral_y;
  int bottom;
  int full_low;  // the pointer's way from neutral at the lowest position; down is positive
  int full_high;
  PerSide<ScalePlace> place;
};

// clang-format off
constexpr SurfaceScale kSurfaces[] = {
    {&FlightControls::aileron, 400, 158, 187, 202, -29, 15,
     {{{14, 155, 16, 48}, 25, 22, 21}, {{252, 155, 16, 48}, 258, 256, 261}}},
    {&FlightControls::flaperon, 400, 158, 180, 202, -22, 15,
     {{{74, 155, 16, 48}, 83, 81, 80}, {{192, 155, 16, 48}, 198, 196, 202}}},
    {&FlightControls::elevator, 300, 298, 318, 338, 20, -20,
     {{{86, 295, 14, 44}, 94, 92, 91}, {{182, 295, 14, 44}, 187, 184, 190}}},
};
// clang-format on

constexpr Point kPointsRight{-5, 0};
constexpr Point kPointsLeft{5, 0};
constexpr Point kPointsDown{0, -5};
constexpr Point kPointsUp{0, 5};

// to_base leads from the tip back to the middle of the base, so it is opposite to the way the
// pointer points. Swapping its coordinates gives the direction across just for a vector along one
// axis: (-5, 0) yields base corners 5 left and 5 above or below the tip, while (5, 5) would
// collapse to a line.
void DrawPointer(Canvas& canvas, Point tip, Point to_base, Color color = White()) {
  const Point across{to_base.y, to_base.x};
  canvas.FillPolygon({tip, tip + to_base + across, tip + to_base - across}, color);
}

void DrawPlanView(Canvas& canvas) {
  for (const int x : {65, 215}) DrawEngineFromAbove(canvas, {x, 73});
  DrawSymmetricAirframePart(canvas, kCentreX, kTailplane);
  DrawSymmetricAirframePart(canvas, kCentreX, kWing);
  DrawSymmetricAirframePart(canvas, kCentreX, kFuselage);
  canvas.Line({kCentreX, 314}, {kCentreX, 324}, {BrightCyan(), 2});
  canvas.Polygon(kFin, BrightCyan());
}

void DrawSpoiler(Canvas& canvas, int x, double position) {
  const Rect box{x, 120, 9, 25};
  canvas.FillRectangle(box, Black());
  if (position == kNoSurfacePosition) return DrawCrossedBox(canvas, box, 1);

  // 0 is stowed and 1 fully raised. A position of 150 gives 0.5, so cover is 12.5 cut to 12: the
  // top 12 units stay black and the lower 13 turn white. The clamp keeps positions outside 100 to
  // 200 from drawing beyond the box.
  const double raised = (kStowedSpoiler - position) / kSurfaceTravel;
  const double cover = std::clamp<double>(Truncate(box.height - raised * box.height), 0, box.height);
  if (cover < box.height) canvas.FillRectangle({x, box.y + cover, box.width, box.height - cover}, White());
  canvas.Rectangle(box, White());
}

void DrawSurface(Canvas& canvas, const SurfaceScale& scale, Side side) {
  const ScalePlace& place = scale.place[side];
  const double position = (flight_controls.*scale.position)[side];
  if (position == kNoSurfacePosition) return DrawCrossedBox(canvas, place.no_data_box);

  canvas.Line({place.line_x, scale.top}, {place.line_x, scale.bottom}, IdlePen());
  for (const int y : {scale.top, scale.neutral_y, scale.bottom}) {
    canvas.Line({place.tick_x, y}, {place.tick_x + 5, y}, IdlePen());
  }
  // An aileron at 350 is 50 below neutral, a deflection of 0.5; half of -29 added to 187 gives
  // 172.5, cut to 172. The size of the deflection carries no sign, so the side of neutral has to
  // choose between the two ways.
  const double deflection = std::abs(position - scale.neutral) / kSurfaceTravel;
  const int y = Truncate(scale.neutral_y + deflection * (position < scale.neutral ? scale.full_low : scale.full_high));
  DrawPointer(canvas, {place.pointer_x, y}, side == Side::Left ? kPointsRight : kPointsLeft);
}

void DrawStabiliserTrim(Canvas& canvas) {
  constexpr int kTop = 230, kBottom = 274;
  // Zero units lie at the top, by ND, and 16.75 at the bottom, by NU. Thus 4 units give 240.5,
  // which the pointer cuts to 240.
  const auto y_of = [](double units) { return units / kFullStabUnits * (kBottom - kTop) + kTop; };
  canvas.Line({56, kTop}, {56, kBottom}, IdlePen());
  for (const int y : {kTop, kBottom}) canvas.Line({54, y}, {58, y}, IdlePen());
  canvas.Line({58, y_of(kTakeoffTrimBand.lowest)}, {58, y_of(kTakeoffTrimBand.highest)}, {Green(), 2});
  canvas.Text("ND", {42, 227}, Bold(7));
  canvas.Text("NU", {42, 271}, Bold(7));

  const double units = ShownStabiliserTrim(flight_controls.elev_trim_ind);
  // The band is tested on the raw indication, not on the converted units that the pointer and the
  // text use.
  const bool in_band = IsInTakeoffTrimBand(flight_controls.elev_trim_ind);
  DrawPointer(canvas, {54, Truncate(y_of(units))}, kPointsRight, StateColor(in_band));

  const Color color = in_band ? nominal::kGreen : nominal::kWhite;
  canvas.Text(Format("%.2f", units), {10, 250}, Bold(9, Dimmed(color)));
  DrawCapsuleFrame(canvas, {13, 247, 24, 14}, color);
}

void DrawRudderTrim(Canvas& canvas) {
  const double radians = ReadRudderTrim();
  // The sign picks the letter, and the number is printed without it. A reading of 0.05 gives 4.87
  // units, shown as 4.9 with an R; within 0.1 of zero neither letter appears.
  const double units = radians / kRadiansPerRudderTrimUnit;
  if (units <= -kRudderTrimShownFromUnits) canvas.Text("L", {201, 233}, Bold(11));
  if (units >= kRudderTrimShownFromUnits) canvas.Text("R", {251, 233}, Bold(11));
  canvas.Text(Format("%.1f", std::abs(units)), {218, 233}, Bold(9));
  DrawCapsuleFrame(canvas, {219, 229, 21, 17}, nominal::kWhite);

  canvas.Line({207, 259}, {249, 259}, IdlePen());
  for (const int x : {207, 227, 248}) canvas.Line({x, 254}, {x, 260}, IdlePen());
  // The pointer works from the radians, not from the units: 0.05 moves it 5.7 to the right of 227,
  // floored to 232. Full scale, 20 canvas units, equals 17 trim units.
  DrawPointer(canvas, {std::floor(227 + radians / kRudderTrimScale), 254}, kPointsDown);
}

void DrawRudder(Canvas& canvas) {
  canvas.Line({100, 340}, {179, 340}, IdlePen());
  for (const int x : {100, 140, 180}) canvas.Line({x, 338}, {x, 342}, IdlePen());
  // An angle of 0.1 is 9.2 canvas units, so the tip stands at 149.
  DrawPointer(canvas, {std::floor(140 + ReadToken(Token::RudderAngle) / kRudderScale), 342}, kPointsUp);
}

void DrawHydraulicStatus(Canvas& canvas) {
  constexpr const char* kNames[] = {"L", "C", "R"};
  const auto readings = HydraulicReadings();
  const auto is_low = [](const HydraulicReading& system) { return system.press_psi < kLowHydraulicPsi; };
  // Nothing appears while every system has at least 2000 psi. One low system brings up the whole
  // row, with the others in green beside it.
  if (std::ranges::none_of(readings, is_low)) return;

  canvas.Text("HYDRAULICS", {8, 372}, Bold(7, BrightCyan()));
  // The names are matched by index, so the readings must come in the order L, C, R. The squares
  // start at x = 8, 23 and 38.
  for (int system = 0; system < Count(readings); ++system) {
    const Color color = is_low(readings[system]) ? Amber() : Green();
    const int x = 8 + 15 * system;
    canvas.Rectangle({x, 382, 12, 12}, color);
    canvas.Text(kNames[system], {x + 2, 384}, Bold(9, color));
  }
}

// The second generator of each engine powers the flight controls.
void DrawElectricalStatus(Canvas& canvas) {
  constexpr PerSide<FixedText> kNames{{"L2", {68, 385}}, {"R2", {83, 385}}};
  const auto on_line = [](Side side) { return electrical.gen[side][1].pwr; };
  // Like the hydraulic row, this stays hidden until one of the two generators is off line, and
  // then shows both.
  if (std::ranges::all_of(kSides, on_line)) return;

  canvas.Text("ELECTRICAL", {61, 372}, Bold(7, BrightCyan()));
  for (const Side side : kSides) {
    const Color color = on_line(side) ? Green() : Amber();
    canvas.Ellipse({kNames[side].at.x, 382, 14, 14}, color);
    canvas.Text(kNames[side].text, kNames[side].at, Bold(9, color));
  }
}

void DrawControlMode(Canvas& canvas) {
  // The caller passes x with the word, because the text is not centred here and SECONDARY needs to
  // start further left.
  const auto draw = [&](const char* mode, int x, const Pen& pen) {
    DrawRoundedRect(canvas, {108, 382, 65, 15}, pen, Black());
    canvas.Text(mode, {x, 386}, Bold(9, pen.color));
  };
  // The order sets the precedence: a disconnected switch gives DIRECT whatever the IRS state, and
  // alignment matters just when the switch is in another position.
  if (flight_controls.pfc_switch == PfcSwitch::Disconnected) return draw("DIRECT", 123, {Amber(), 2});
  if (!IsAnyIrsAligned()) return draw("SECONDARY", 113, {Amber(), 2});
  draw("NORMAL", 123, Green());
}

}  // namespace

void DrawFctlSynoptic(Canvas& canvas) {
  DrawPlanView(canvas);
  for (int panel = 0; panel < Count(kSpoilerX); ++panel) {
    DrawSpoiler(canvas, kSpoilerX[panel], flight_controls.spoiler[panel]);
  }
  canvas.Text("SPOILERS", {121, 129}, Bold(8, BrightCyan()));
  for (const SurfaceScale& scale : kSurfaces) {
    for (const Side side : kSides) DrawSurface(canvas, scale, side);
  }
  DrawStabiliserTrim(canvas);
  DrawRudderTrim(canvas);
  DrawRudder(canvas);
  DrawHydraulicStatus(canvas);
  DrawElectricalStatus(canvas);
  DrawControlMode(canvas);
  DrawTexts(canvas, kLabels, Bold(7, BrightCyan()));
}

}  // namespace k40::deck
