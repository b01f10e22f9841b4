/*
 * Draws the fuel diagram: tanks, pumps, engine and APU feeds, crossfeed, balancing and jettison.
 * The short predicates near the top work out from pump pressures, switches and weights what is
 * flowing, and the drawing functions turn their answers into flowing or idle lines, valves and
 * pump boxes. Simulation state is only read, so each call shows the state of that moment. Later
 * shapes cover earlier ones, so the tanks must come before the lines, pumps and figures that stand
 * on them.
 */
#include "fmc/fuel.h"

#include <algorithm>

#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 8;
constexpr int kMainPumpFull = 20;
constexpr int kCentrePumpFull = 30;
// From this pressure a running pump's box shows as delivering, while its outlet flows only at full
// pressure.
constexpr int kPumpDelivers = 10;
constexpr double kEngineTurningN2 = 5;  // percent
constexpr double kJettisonAboveFt = 25;
constexpr double kImbalanceLb = 200;

// Celsius.
constexpr double kFuelBelowAirTemp = 8;
constexpr double kColdestFuel = -33;
constexpr double kWarmestFuel = 60;
constexpr double kMinFuelTemp = -37;

constexpr double kFuelToRemain = 25;  // thousands
constexpr double kJettisonMinutes = 37;

constexpr PerSide<int> kFeedX{79, 201};  // the line from each side's pumps up to its engine
constexpr PerSide<int> kMainPumpX{9, 247};
constexpr int kFwdPumpY = 160;
constexpr int kCrossfeedY = 170;
constexpr int kAftPumpY = 188;
constexpr int kCentrePumpY = 233;
constexpr int kJettisonValveY = 252;
// Shared by the jettison manifold and the balance flow, which is why DrawJettisonManifold leaves a
// gap for the latter.
constexpr int kManifoldY = 326;

constexpr FixedText kLabels[] = {
    {"L MAIN", {17, 128}},     {"R MAIN", {241, 128}},
    {"CROSSFEED", {123, 153}}, {"CENTER", {129, 203}},
    {"L", {123, 214}},         {"R", {155, 214}},
    {"TOTAL", {107, 88}},      {"FUEL", {109, 96}},
    {"FWD", {14, 141}},        {"FWD", {253, 141}},
    {"DC", {36, 141}},         {"AFT", {15, 200}},
    {"AFT", {253, 200}},       {"MIN FUEL TEMP", {18, 378}},
    {"FUEL TEMP", {18, 391}},
};

constexpr FixedText kJettisonLabels[] = {
    {"L NOZZLE", {46, 338}},
    {"R NOZZLE", {200, 338}},
    {"TO REMAIN", {193, 378}},
    {"JET TIME", {195, 391}},
};

// Full means exactly the top value, not at least that value. A main pump at 19 is not full, so its
// outlet stays idle although its box already shows it delivering.
bool FwdPumpFull(Side side) { return fuel_system.fwd_pump[side].press == kMainPumpFull; }
bool AftPumpFull(Side side) { return fuel_system.aft_pump[side].press == kMainPumpFull; }
bool MainPumpFull(Side side) { return FwdPumpFull(side) || AftPumpFull(side); }
bool AnyMainPumpFull() { return std::ranges::any_of(kSides, MainPumpFull); }
bool CentrePumpFull(Side side) { return fuel_system.center_pump[side].press == kCentrePumpFull; }

// The stronger centre pump holds the main tank's outlets shut.
bool IsCentreFeeding(Side side) { return CentrePumpFull(side) && CenterFuelWeight() > 0; }

bool IsCrossfeeding() {
  const auto lives_on_other_side = [](Side side) {
    // A side lives on the other when both its main pumps read zero and the other side has one at
    // full pressure. With the button in, left pumps at 0 and 0 and a right aft pump at 20 give
    // crossfeed; a left pump still at 1 prevents it.
    return fuel_system.fwd_pump[side].press == 0 && fuel_system.aft_pump[side].press == 0 && MainPumpFull(Other(side));
  };
  return fuel_system.fuelpump_crosfeed_button && std::ranges::any_of(kSides, lives_on_other_side);
}

// The left aft pump serves the APU, whatever its switch says.
bool IsFeedingApu() { return apu.apu_switch == ApuSwitch::On && electrical.ac_pwr; }

// Both conditions must hold: with the button in, the nozzles are still shut at exactly 25 ft.
bool AreNozzlesOpen() { return fuel_system.nzl_button && flight.radio_altitude > kJettisonAboveFt; }

// An engine is fed when its selector is at Norm, it turns faster than 5 percent N2 and it has a
// source. IsCrossfeeding does not say which side receives, but that does no harm here, since the
// giving side has a full main pump of its own.
bool IsEngineFed(Side side) {
  return engine_controls[side].start_selector == StartSelector::Norm && ReadEngineN2(side) > kEngineTurningN2 &&
         (MainPumpFull(side) || CentrePumpFull(side) || IsCrossfeeding());
}

std::string Quantity(double pounds) {
  // Weights stay in pounds throughout and are converted only here for display. In pounds, 43,980
  // prints as 44.0.
  return Format("%.1f", pounds / (UsesKilograms() ? kPoundsPerKilogram : 1) / 1000);
}

void DrawQuantity(Canvas& canvas, double pounds, Rect window, Point at) {
  canvas.FillRectangle(window, Black());
  canvas.Text(Quantity(pounds), at, Bold(kFontSize));
}

void DrawTank(Canvas& canvas, Rect box) { DrawRoundedRect(canvas, box, {BrightCyan(), 2}, Grey()); }

// The black fill and the outline both take their size from here, so they stay matched.
constexpr Rect ValveAt(Point centre) { return Rect::Around(centre, 7); }

void DrawIdleValve(Canvas& canvas, Point centre) {
  canvas.FillEllipse(ValveAt(centre), Black());
  canvas.Ellipse(ValveAt(centre), IdlePen());
}

void DrawLevelBar(Canvas& canvas, Point centre) { canvas.Rectangle({centre.x - 6, centre.y - 2, 12, 4}, IdlePen()); }

// Over a line that runs down the page.
void DrawValve(Canvas& canvas, Point centre, bool flowing) {
  // A flowing valve is only an outline, so the line beneath shows through it. An idle one is
  // blanked and gets a bar across, so the line has to be drawn before the valve.
  if (flowing) return canvas.Ellipse(ValveAt(centre), StatePen(true));
  DrawIdleValve(canvas, centre);
  DrawLevelBar(canvas, centre);
}

enum class PumpState { Off, NoPressure, Delivering };

PumpState StateOf(bool running, int press) {
  if (!running) return PumpState::Off;
  // Only a running pump can show NoPressure: at 9 it gets the crossed box, at 10 it delivers.
  return press < kPumpDelivers ? PumpState::NoPressure : PumpState::Delivering;
}

// A pump that has just been switched off still shows its full pressure.
PumpState StateOf(const FuelPump& pump, int full_press) {
  return StateOf(pump.button || pump.press == full_press, pump.press);
}

// A flowing outlet runs through the pump's box; an idle one ends at it.
void DrawPump(Canvas& canvas, Side side, Point left_middle, PumpState state, bool flowing) {
  const Rect box{left_middle.x, left_middle.y - 10, 24, 20};
  canvas.FillRectangle(box, Black());
  if (state == PumpState::NoPressure) {
    DrawCrossedBox(canvas, box);
  } else {
    canvas.Rectangle(box, StatePen(state == PumpState::Delivering));
  }
  // Pumps stand on either side of their feed line: the left main pump at 9 is left of its line at
  // 79, the left centre pump at 113 is right of it. Flow starts at the box edge far from the line,
  // an idle outlet at the near one. The left main pump therefore draws from 9 to 81 when flowing
  // and from 33 to 79 when idle.
  const bool left_of_feed = box.x < kFeedX[side];
  const double start_x = left_of_feed == flowing ? box.x : box.Right();
  const double end_x = kFeedX[side] + (!flowing ? 0 : left_of_feed ? 2 : -2);  // squares the corner of a broad line
  canvas.Line({start_x, left_middle.y}, {end_x, left_middle.y}, LinePen(flowing));
}

void DrawFeedLine(Canvas& canvas, Side side, int top, int bottom, bool flowing) {
  canvas.Line({kFeedX[side], top}, {kFeedX[side], bottom}, LinePen(flowing));
}

void DrawEngine(Canvas& canvas, Side side) {
  const int x = kFeedX[side];
  DrawSymmetricAirframePart(
      canvas, x, {{12, 65}, {13, 67}, {14, 69}, {15, 76}, {15, 83}, {14, 86}, {13, 90}, {12, 92}, {10, 92}, {6, 98}});
  canvas.Line({x - 14, 70}, {x + 14, 70}, BrightCyan());
  canvas.Line({x - 12, 92}, {x + 10, 92}, BrightCyan());

  const bool fed = IsEngineFed(side);
  const Point engine_valve{x, 81};
  // Blanked before the line is drawn, so that a flowing line shows inside the circle.
  // DrawIdleValve blanks it again when the engine is not fed.
  canvas.FillEllipse(ValveAt(engine_valve), Black());
  DrawFeedLine(canvas, side, 71, 124, fed);
  // The APU line joins the left feed at y 124, so the stretch below that point can flow while the
  // engine above gets nothing.
  DrawFeedLine(canvas, side, 124, kFwdPumpY, fed || (side == Side::Left && IsFeedingApu()));
  if (fed) {
    DrawValve(canvas, engine_valve, true);
  } else {
    DrawIdleValve(canvas, engine_valve);
  }
  DrawValve(canvas, {x, 109}, fed);
}

void DrawLeftMainPumps(Canvas& canvas) {
  constexpr Side side = Side::Left;
  const bool aft_flow = IsFeedingApu() || AftPumpFull(side);
  // The lowest stretch can carry fuel up from the centre pump or down to the jettison line, and
  // either makes it flow.
  const bool from_centre_level = CentrePumpFull(side) || (FwdPumpFull(side) && AreNozzlesOpen());
  // The feed line is cut at each junction, and a stretch flows when something that joins it does.
  // Crossfeed enters at kCrossfeedY, so it counts for this stretch but not for the two below.
  DrawFeedLine(canvas, side, kFwdPumpY, kCrossfeedY, aft_flow || from_centre_level || IsCrossfeeding());
  DrawFeedLine(canvas, side, kCrossfeedY, kAftPumpY, aft_flow || from_centre_level);
  DrawFeedLine(canvas, side, kAftPumpY, kCentrePumpY, from_centre_level);

  const FuelPump& fwd = fuel_system.fwd_pump[side];
  const FuelPump& aft = fuel_system.aft_pump[side];
  // While the engine is fed, whatever the source, a forward pump that is switched on shows as
  // delivering. Otherwise its own pressure decides, and low pressure gives the crossed box.
  const PumpState fwd_state = StateOf(fwd.button, IsEngineFed(side) ? kMainPumpFull : fwd.press);
  // Feeding the APU counts as running, so the aft pump's box is live even with its switch off.
  const PumpState aft_state = StateOf(aft.button || IsFeedingApu(), aft.press);
  // While the centre tank feeds, main pumps at full pressure keep their delivering boxes but their
  // outlets are drawn idle.
  const bool open = !IsCentreFeeding(side);
  DrawPump(canvas, side, {kMainPumpX[side], kFwdPumpY}, fwd_state, open && FwdPumpFull(side));
  DrawPump(canvas, side, {kMainPumpX[side], kAftPumpY}, aft_state, open && aft_flow);
}

void DrawRightMainPumps(Canvas& canvas) {
  constexpr Side side = Side::Right;
  const bool from_below = AftPumpFull(side) || CentrePumpFull(side);
  DrawFeedLine(canvas, side, kFwdPumpY, kCrossfeedY, from_below || IsCrossfeeding());
  DrawFeedLine(canvas, side, kCrossfeedY, kAftPumpY, from_below);
  // As on the left, this stretch flows upward from the centre pump or downward to jettison.
  DrawFeedLine(canvas, side, kAftPumpY, kCentrePumpY, CentrePumpFull(side) || (MainPumpFull(side) && AreNozzlesOpen()));

  const PumpState fwd_state = StateOf(fuel_system.fwd_pump[side], kMainPumpFull);
  const PumpState aft_state = StateOf(fuel_system.aft_pump[side], kMainPumpFull);
  const bool open = !IsCentreFeeding(side);
  DrawPump(canvas, side, {kMainPumpX[side], kFwdPumpY}, fwd_state, open && FwdPumpFull(side));
  DrawPump(canvas, side, {kMainPumpX[side], kAftPumpY}, aft_state, open && AftPumpFull(side));
}

void DrawMainTanks(Canvas& canvas) {
  // The tanks are filled shapes and would hide the pumps and lines if they were drawn later.
  DrawTank(canvas, {6, 139, 79, 72});
  DrawTank(canvas, {196, 139, 79, 72});
  for (const Side side : kSides) DrawEngine(canvas, side);
  DrawLeftMainPumps(canvas);
  DrawRightMainPumps(canvas);

  const double left = LeftFuelWeight();
  const double right = RightFuelWeight();
  DrawQuantity(canvas, left, {38, 169, 27, 13}, {43, 173});
  DrawQuantity(canvas, right, {216, 169, 27, 13}, {221, 173});
  // The marker stands in the lighter tank and points at its quantity. With 10,000 lb on the left,
  // 10,201 lb on the right marks the left tank and 10,200 lb marks neither.
  if (right > left + kImbalanceLb) canvas.FillPolygon({{68, 179}, {75, 174}, {75, 184}}, Amber());
  if (left > right + kImbalanceLb) canvas.FillPolygon({{213, 179}, {206, 174}, {206, 184}}, Amber());
}

// Without AC power the APU is started on its own DC pump.
void DrawApuFeed(Canvas& canvas) {
  // Shown during an APU start as well as while the left aft pump feeds it, so the DC path below
  // can appear without AC power.
  if (!apu.apu_start_active && !IsFeedingApu()) return;
  DrawRoundedRect(canvas, {13, 82, 25, 15}, {BrightCyan(), 2}, Black());
  canvas.Text("APU", {18, 86}, Bold(kFontSize, BrightCyan()));
  canvas.Lines({{26, 97}, {26, 124}, {60, 124}}, FlowPen());

  const bool ac = electrical.ac_pwr;
  // With AC power the branch runs on to the left feed line at 79, and the DC branch stops at the
  // top of its pump box at 129. Without it the first stops short at 75, and the flow runs down
  // through the box to 153.
  canvas.Line({60, 124}, {ac ? 79 : 75, 124}, LinePen(ac));
  canvas.Line({60, 124}, {60, ac ? 129 : 153}, LinePen(!ac));
  canvas.Rectangle({48, 129, 24, 20}, StatePen(!ac));
}

void DrawCrossfeed(Canvas& canvas) {
  const Point valve{141, kCrossfeedY};
  const bool flowing = IsCrossfeeding();
  canvas.Line({kFeedX.left, kCrossfeedY}, {kFeedX.right, kCrossfeedY}, LinePen(flowing));
  // This line is level, so the level bar from DrawValve lies along it and shows a valve that is
  // open with nothing flowing. The upright bar below crosses the line and shows it shut.
  if (flowing || fuel_system.fuelpump_crosfeed_button) return DrawValve(canvas, valve, flowing);
  DrawIdleValve(canvas, valve);
  canvas.Rectangle({valve.x - 2, valve.y - 6, 4, 12}, IdlePen());
}

void DrawCentreTank(Canvas& canvas) {
  constexpr PerSide<int> kPumpX{113, 147};
  DrawTank(canvas, {94, 213, 94, 54});
  for (const Side side : kSides) {
    const PumpState state = StateOf(fuel_system.center_pump[side], kCentrePumpFull);
    DrawPump(canvas, side, {kPumpX[side], kCentrePumpY}, state, CentrePumpFull(side));
  }
  DrawQuantity(canvas, CenterFuelWeight(), {122, 247, 32, 14}, {128, 250});
}

void DrawTotalAndTemperatures(Canvas& canvas) {
  DrawRoundedRect(canvas, {103, 86, 76, 19}, {BrightCyan(), 2}, Black());
  canvas.Text(Quantity(TotalFuelWeight()), {142, 91}, Bold(10));
  canvas.Text(UsesKilograms() ? "KGS X 1000" : "LBS X 1000", {122, 114}, Bold(kFontSize));

  // The fuel temperature is derived from the static air temperature and then limited. Air at 15
  // gives 7, and air at -56 gives -64, which is raised to -33.
  const double fuel_temp = std::clamp(ReadToken(Token::StaticTemp) - kFuelBelowAirTemp, kColdestFuel, kWarmestFuel);
  canvas.Text(Format("%2.0f c", kMinFuelTemp), {83, 376}, Bold(10));
  // A negative value brings its own minus sign, so a space stands in for the plus at zero and
  // below.
  canvas.Text(Format("%s%2.0f c", fuel_temp > 0 ? "+" : " ", fuel_temp), {83, 390}, Bold(10));
}

void DrawBalanceFlow(Canvas& canvas) {
  if (!fuel_system.fuel_balance_button || fuel_system.fuel_balance_fault) return;
  // The heavier tank gives; at equal weights the right one does. The path runs down from the
  // giver's feed line, along the manifold and up to the other tank.
  const Side giver = LeftFuelWeight() > RightFuelWeight() ? Side::Left : Side::Right;
  const int from_x = kFeedX[giver];
  const int to_x = giver == Side::Left ? 228 : 48;
  // Ends at 220, inside the arrowhead that spans 215 to 225, so the line does not show beyond the
  // tip.
  canvas.Lines({{from_x, kCentrePumpY}, {from_x, kManifoldY}, {to_x, kManifoldY}, {to_x, 220}}, FlowPen());
  canvas.FillPolygon({{to_x, 215}, {to_x - 5, 225}, {to_x + 5, 225}}, Green());
  canvas.Text("BALANCE", {129, 330}, Bold(kFontSize, BrightCyan()));
}

void DrawJettisonLine(Canvas& canvas, int x, bool flowing) {
  const Point valve{x, kJettisonValveY};
  canvas.FillEllipse(ValveAt(valve), Black());
  canvas.Line({x, kCentrePumpY}, {x, kManifoldY}, LinePen(flowing));
  DrawValve(canvas, valve, flowing);
}

void DrawJettisonManifold(Canvas& canvas, bool flowing) {
  if (flowing) return canvas.Line({36, kManifoldY}, {244, kManifoldY}, FlowPen());
  // Past this point a full main pump means that the nozzles are shut, since open ones would have
  // made the manifold flow.
  if (!AnyMainPumpFull()) return canvas.Line({38, kManifoldY}, {242, kManifoldY}, IdlePen());
  // The middle is left to the balance flow.
  canvas.Line({38, kManifoldY}, {46, kManifoldY}, IdlePen());
  canvas.Line({203, kManifoldY}, {242, kManifoldY}, IdlePen());
}

void DrawNozzle(Canvas& canvas, Side side, bool flowing) {
  const int outward = side == Side::Left ? -1 : 1;
  const Point root{side == Side::Left ? 38 : 242, kManifoldY};
  // Offsets are measured from the manifold's end, outward and down, so one set of numbers serves
  // both sides. The tip at(12, 28) is {26, 354} on the left and {254, 354} on the right.
  const auto at = [&](int out, int down) { return root + Point{outward * out, down}; };
  canvas.Line(root, at(12, 28), LinePen(flowing));
  DrawValve(canvas, at(6, 13), flowing);
  canvas.FillPolygon({at(16, 26), at(14, 32), at(8, 30)}, StateColor(flowing));
}

void DrawJettison(Canvas& canvas) {
  const bool open = AreNozzlesOpen();
  // Open nozzles are not enough: with no main pump at full pressure the manifold and both nozzles
  // stay idle.
  const bool flowing = open && AnyMainPumpFull();
  DrawJettisonLine(canvas, 104, open && CentrePumpFull(Side::Left));
  DrawJettisonLine(canvas, 180, open && CentrePumpFull(Side::Right));
  DrawJettisonLine(canvas, kFeedX.left, flowing);
  DrawJettisonLine(canvas, kFeedX.right, open && MainPumpFull(Side::Right));
  DrawJettisonManifold(canvas, flowing);
  for (const Side side : kSides) DrawNozzle(canvas, side, flowing);

  DrawTexts(canvas, kJettisonLabels, Bold(kFontSize, BrightCyan()));
  canvas.Text(Format("%2.1f", kFuelToRemain), {242, 376}, Bold(10, Magenta()));
  canvas.Text("MLW", {269, 378}, Bold(6));
  canvas.Text(Format("%2.0f", kJettisonMinutes), {254, 389}, Bold(10));
  canvas.Text("MIN", {269, 391}, Bold(6));
}

}  // namespace

void DrawFuelSynoptic(Canvas& canvas) {
  DrawMainTanks(canvas);
  DrawApuFeed(canvas);
  DrawCrossfeed(canvas);
  DrawCentreTank(canvas);
  DrawTotalAndTemperatures(canvas);
  DrawBalanceFlow(canvas);
  // Drawn after the tanks, whose fill would cover the labels inside them, such as FWD and AFT.
  DrawTexts(canvas, kLabels, Bold(kFontSize, BrightCyan()));
  if (fuel_system.fuel_arm_button) DrawJettison(canvas);
}

}  // namespace k40::deck
