/*
 * Draws the three hydraulic systems from the reservoirs at the bottom, through pumps and manifold,
 * to the consumers at the top. The left and right systems share one routine and the centre has its
 * own, with the ram air turbine as an extra source. Pressures and pump switches from hydraulics
 * decide which lines flow, and fuel weights decide whether a pump overheats. HydraulicReadings
 * also supplies the STAT page, so both pages show the same figures.
 */
#include <string_view>

#include "common/flight_data.h"
#include "controls/state/hydraulics.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"
#include "fmc/fuel.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 8;
// Lines, pumps and valves count as pressurised only from this value up; kLowPsi sets the amber
// figures and the turbine's lower limit.
constexpr int kFullPsi = 5000;
constexpr int kLowPsi = 3000;
constexpr double kQuantityPerPsi = 0.00001;  // fluid that a pressurised system draws from its reservoir
constexpr double kCoolingFuelLb = 4800;      // the pumps are cooled by the fuel of their side
constexpr double kRatFeedsAboveKt = 80;
constexpr int kManifoldY = 143;
constexpr int kReservoirTop = 336;

constexpr Rect kConsumers[] = {
    {25, 72, 46, 18}, {75, 72, 53, 18},  {221, 72, 45, 18}, {25, 90, 46, 18},
    {75, 90, 53, 18}, {131, 90, 41, 18}, {175, 90, 42, 18}, {221, 90, 45, 18},
};

constexpr FixedText kLabels[] = {
    {"L REV", {32, 77}},     {"FLAPS", {91, 77}},      {"R REV", {233, 77}}, {"FLT", {36, 92}},    {"CTRL", {34, 99}},
    {"NOSE GEAR", {81, 92}}, {"& STEERING", {76, 99}}, {"MAIN", {143, 92}},  {"GEAR", {142, 99}},  {"FLT", {192, 92}},
    {"CTRL", {189, 99}},     {"FLT", {238, 92}},       {"CTRL", {236, 99}},  {"L", {41, 188}},     {"L", {39, 262}},
    {"R", {238, 188}},       {"R", {243, 262}},        {"ENG", {36, 196}},   {"ENG", {232, 196}},  {"ELEC", {30, 270}},
    {"ELEC", {236, 270}},    {"SOV", {34, 316}},       {"SOV", {236, 316}},  {"ISLN", {96, 126}},  {"ISLN", {135, 126}},
    {"C1", {93, 238}},       {"C2", {180, 238}},       {"ELEC", {90, 246}},  {"ELEC", {175, 246}}, {"RAT", {170, 170}},
    {"PRESS", {81, 370}},    {"PRESS", {181, 370}},
};

struct PumpPlace {
  int x;  // of its line
  int top;
  Point overheat_label;
};
constexpr PerSide<PumpPlace> kEnginePumps{{21, 179, {32, 180}}, {261, 179, {231, 180}}};
constexpr PerSide<PumpPlace> kDemandPumps{{63, 270, {32, 254}}, {221, 270, {236, 254}}};
constexpr PerSide<PumpPlace> kCentrePumps{{120, 224, {89, 230}}, {161, 224, {176, 230}}};
constexpr PerSide<int> kSupplyX{42, 241};

struct Reservoir {
  int x;
  int window_x;
  int text_x;
};
constexpr Reservoir kReservoirs[] = {{14, 27, 32}, {113, 127, 132}, {215, 227, 233}};

// Centres the box on the pump's line: a line at 21 gives a box from 11 to 31.
constexpr Rect PumpBox(int line_x, int top) { return {line_x - 10, top, 20, 22}; }

void DrawValve(Canvas& canvas, Point centre, bool pressurised) {
  canvas.Ellipse(Rect::Around(centre, 8), StatePen(pressurised));
}

void DrawSupply(Canvas& canvas, int x, bool pressurised) {
  canvas.FillPolygon({{x, 114}, {x + 6, 120}, {x - 6, 120}}, StateColor(pressurised));
  canvas.Line({x, 118}, {x, kManifoldY}, LinePen(pressurised));
}

void DrawPump(Canvas& canvas, const PumpPlace& place, Side side, bool running, bool pressurised) {
  const Rect box = PumpBox(place.x, place.top);
  const double fuel = side == Side::Left ? LeftFuelWeight() : RightFuelWeight();
  // Overheating takes three things at once: a running pump, no full pressure and less than 4,800
  // lb of fuel on its side. At exactly 4,800 lb the pump is merely idle. This outline has no fill,
  // so the line drawn earlier still shows through the box.
  if (pressurised || !running || fuel >= kCoolingFuelLb) return canvas.Rectangle(box, StatePen(pressurised));
  // Hides the line behind the box before the cross is drawn.
  canvas.FillRectangle(box, Black());
  DrawCrossedBox(canvas, box);
  canvas.Text("OVHT", place.overheat_label, Bold(kFontSize, Amber()));
}

void DrawSidePump(Canvas& canvas, const PumpPlace& place, Side side, bool running, int press_psi) {
  // A pump's whole line follows that pump's own pressure, while DrawSupply above the manifold
  // follows the system's. One pump can thus be idle beside another that holds the system up.
  const bool pressurised = press_psi >= kFullPsi;
  canvas.Lines({{kSupplyX[side], kManifoldY}, {place.x, kManifoldY}, {place.x, kReservoirTop}}, LinePen(pressurised));
  DrawPump(canvas, place, side, running, pressurised);
}

void DrawSideSystem(Canvas& canvas, Side side) {
  const EngineDrivenPump& edp = hydraulics.edp[side];
  const DemandPump& demand = hydraulics.demand[side];
  DrawSupply(canvas, kSupplyX[side], hydraulics.sys_press[side] >= kFullPsi);
  DrawSidePump(canvas, kEnginePumps[side], side, edp.on, edp.press);
  // Only the engine pumps' lines carry a valve; it has no fill, so it can follow the line.
  DrawValve(canvas, {kEnginePumps[side].x, 317}, edp.press >= kFullPsi);
  DrawSidePump(canvas, kDemandPumps[side], side, demand.on, demand.press);
}

bool IsRatFeeding() {
  // The turbine needs its button, more than 80 kt and at least 3,000 psi in the centre system.
  return hydraulics.hyd_rat_button && flight.indicated_airspeed > kRatFeedsAboveKt &&
         hydraulics.hydr_c_sys_press >= kLowPsi;
}

void DrawRamAirTurbine(Canvas& canvas, bool feeding) {
  canvas.Lines({{199, kManifoldY}, {199, 292}, {163, 292}}, LinePen(feeding));
  canvas.Rectangle(PumpBox(199, 155), StatePen(feeding));
  // Reuses the lower part of the right centre pump's line down to the reservoir. DrawCentreSystem
  // calls this after its pumps, so the flow covers that line even when the pump is idle.
  if (feeding) canvas.Line({161, 290}, {161, kReservoirTop}, FlowPen());
}

void DrawCentreSystem(Canvas& canvas) {
  const bool pressurised = hydraulics.hydr_c_sys_press >= kFullPsi;
  DrawSupply(canvas, 85, pressurised);
  DrawSupply(canvas, 161, pressurised);
  // The turbine can keep this one supply flowing below full pressure: at 3,500 psi and 120 kt it
  // flows while the other two are idle.
  DrawSupply(canvas, 199, pressurised || IsRatFeeding());
  canvas.Line({84, 142}, {200, 142}, LinePen(pressurised));
  for (const int x : {103, 143}) DrawValve(canvas, {x, kManifoldY}, pressurised);
  FillMarkerQuad(canvas, {183, 142}, StateColor(pressurised));

  for (const Side side : kSides) {
    const PumpPlace& place = kCentrePumps[side];
    const bool running = hydraulics.center_demand[side].on;
    // The centre pumps are judged by the system's pressure, so the switch is needed as well.
    // Otherwise a pump that is off would seem to flow whenever the other one holds the pressure.
    canvas.Line({place.x, kManifoldY}, {place.x, kReservoirTop}, LinePen(running && pressurised));
    DrawPump(canvas, place, side, running, running && pressurised);
  }
  DrawRamAirTurbine(canvas, IsRatFeeding());
}

void DrawReservoirs(Canvas& canvas) {
  const auto readings = HydraulicReadings();
  for (std::size_t system = 0; system < readings.size(); ++system) {
    // The readings come as left, centre, right, and kReservoirs must keep that order.
    const Reservoir& place = kReservoirs[system];
    const auto [press_psi, quantity] = readings[system];
    DrawChamferedBox(canvas, {place.x, kReservoirTop, 56, 30}, {BrightCyan(), 2}, Grey());
    canvas.FillRectangle({place.window_x, 343, 32, 14}, Black());
    canvas.Text(Format("%.2f", quantity), {place.text_x, 346}, Bold(kFontSize));
    // Amber starts below 3,000 psi, so a system at 4,000 has a white figure although its lines are
    // already idle.
    canvas.Text(Format("%4d", press_psi), {place.text_x, 370},
                Bold(kFontSize, press_psi < kLowPsi ? Amber() : White()));
  }
}

void DrawEdgeTitle(Canvas& canvas, std::string_view title, int top) {
  for (std::size_t letter = 0; letter < title.size(); ++letter) {
    for (const int x : {2, 275}) {
      // One letter every 9 units down both edges. PRIMARY from 185 puts its last letter at 239,
      // clear of DEMAND at 257.
      canvas.Text(title.substr(letter, 1), {x, top + 9 * letter}, Bold(kFontSize, BrightCyan()));
    }
  }
}

}  // namespace

std::array<HydraulicReading, 3> HydraulicReadings() {
  // Quantity falls as pressure rises: a side system at 5,000 psi shows 1.02 - 0.05 = 0.97, and
  // with no pressure 1.02.
  const auto reading = [](int psi, double at_rest) { return HydraulicReading{psi, at_rest - psi * kQuantityPerPsi}; };
  return {reading(hydraulics.sys_press.left, 1.02), reading(hydraulics.hydr_c_sys_press, 1.01),
          reading(hydraulics.sys_press.right, 1.02)};
}

void DrawHydSynoptic(Canvas& canvas) {
  // The boxes are filled black, so they must come before the labels that stand in them.
  for (const Rect box : kConsumers) DrawChamferedBox(canvas, box, {BrightCyan(), 2}, Black());
  DrawSideSystem(canvas, Side::Left);
  DrawCentreSystem(canvas);
  DrawSideSystem(canvas, Side::Right);
  DrawReservoirs(canvas);
  DrawTexts(canvas, kLabels, Bold(kFontSize, BrightCyan()));
  DrawEdgeTitle(canvas, "PRIMARY", 185);
  DrawEdgeTitle(canvas, "DEMAND", 257);
}

}  // namespace k40::deck
