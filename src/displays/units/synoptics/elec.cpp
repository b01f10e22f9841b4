/*
 * Draws the electrical system from the global electrical, engine and APU state, and decides which
 * loads count as shed during an engine start. Sources above the bus box and generators below it
 * are joined to it by lines that show flow or idleness; kBusTop and kBusBottom are the edges these
 * lines run to. IsRunning gives the drive boxes and the load shedding the same test of a running
 * engine. The titles go on last, because some of them stand on boxes filled with black.
 */
#include <algorithm>

#include "common/sim_readers.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "displays/units/synoptics/symbols.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 7;
constexpr double kEngineRunningN2 = 50;  // percent
constexpr int kGeneratorsThatRelieveApu = 2;
constexpr int kApuBatteryVolts = 28;
constexpr int kBusTop = 193;
constexpr int kBusBottom = 237;

constexpr FixedText kLabels[] = {
    {"FWD EXT PWR", {38, 98}},
    {"L", {50, 108}},
    {"R", {73, 108}},
    {"APU GEN", {125, 74}},
    {"L", {128, 82}},
    {"R", {150, 82}},
    {"AFT EXT PWR", {197, 100}},
    {"LARGE MOTOR", {195, 160}},
    {"POWER SYS", {200, 168}},
    {"GEN", {52, 241}},
    {"L1", {30, 251}},
    {"CTRL", {51, 251}},
    {"L2", {79, 251}},
    {"GEN", {218, 241}},
    {"R1", {197, 251}},
    {"CTRL", {217, 251}},
    {"R2", {245, 251}},
    {"L1", {32, 316}},
    {"GEN", {52, 316}},
    {"L2", {77, 316}},
    {"DRIVE", {51, 324}},
    {"R1", {199, 316}},
    {"GEN", {218, 316}},
    {"R2", {243, 316}},
    {"DRIVE", {217, 324}},
    {"MAIN BAT", {39, 366}},
    {"VOLTS", {19, 379}},
    {"AMPS", {19, 390}},
    {"APU BAT", {216, 366}},
    {"VOLTS", {195, 379}},
    {"AMPS", {196, 390}},
    {"LOAD SHED", {123, 320}},
};

struct MainBus {
  const char* name;
  int x;
};
constexpr MainBus kMainBuses[] = {{"L1 MAIN", 72}, {"L2 MAIN", 116}, {"R1 MAIN", 158}, {"R2 MAIN", 200}};

// feed_x is the middle of the line to the buses and of the control box, drive_x the left edge of
// the drive box, and leader_x the start of the short dash between the drive's titles.
struct GeneratorColumn {
  Side engine;
  int number;  // on its engine, from 0
  int feed_x;
  int drive_x;
  int leader_x;
};
constexpr GeneratorColumn kGenerators[] = {
    {Side::Left, 0, 42, 30, 43},
    {Side::Left, 1, 75, 62, 68},
    {Side::Right, 0, 210, 198, 210},
    {Side::Right, 1, 242, 230, 234},
};

constexpr const char* kShedForSecondStart[] = {"AIR", "CABIN LOADS", "EXT LIGHTS", "MISC HEATERS"};
constexpr const char* kShedForFirstStart[] = {"AIR",          "WINDOW HEAT", "EXT LIGHTS",  "COMM/NAV",
                                              "CABIN LIGHTS", "FUEL",        "MISC HEATERS"};

bool IsRunning(Side engine) { return ReadEngineN2(engine) >= kEngineRunningN2; }

bool IsAnyGeneratorOnLine() {
  return std::ranges::any_of(
      kGenerators, [](const GeneratorColumn& column) { return electrical.gen[column.engine][column.number].pwr; });
}

constexpr Rect SourceBox(int x, int y) { return {x, y, 20, 22}; }

// A turning arrow: the generator is working as a starter.
void DrawStartSymbol(Canvas& canvas, Rect box) {
  canvas.Arc({box.x + 2, box.y + 3, 14, 14}, 90, 270, Green());
  const auto scope = canvas.Save();
  canvas.Translate({box.x + 16, box.y + 12});
  canvas.Rotate(30);
  canvas.FillPolygon({{-2, 1}, {1, -3}, {-5, -3}}, Green());
}

// The line stops 2 units short of the bus edge and leaves the end to the triangle.
void DrawFlowIntoBuses(Canvas& canvas, Point from, int to_x) {
  canvas.Line(from, {to_x, kBusTop - 2}, FlowPen());
  DrawDownTriangle(canvas, {to_x, kBusTop}, Green());
}

void DrawExternalPower(Canvas& canvas) {
  // External power yields to the engines: one generator on line is enough to turn both lines idle,
  // while the box frames go on following fwd_ext_pwr_avail.
  const bool feeding = electrical.ext_ac_pwr && !IsAnyGeneratorOnLine();
  for (const int x : {50, 75}) {
    canvas.Rectangle(SourceBox(x - 10, 117), StatePen(electrical.fwd_ext_pwr_avail));
    if (feeding) {
      // A live line starts at the top of the box and runs down through it; the idle one starts at
      // 140, just under the box, whose bottom is at 139.
      DrawFlowIntoBuses(canvas, {x, 117}, x);
    } else {
      canvas.Line({x, 140}, {x, kBusTop}, IdlePen());
    }
  }
  // The aft socket is never connected.
  canvas.Rectangle(SourceBox(211, 118), IdlePen());
  canvas.Line({220, 140}, {220, kBusTop}, IdlePen());
}

void DrawApuGenerators(Canvas& canvas) {
  const bool on_line = electrical.apu_gen_pwr;
  for (const int x : {130, 154}) {
    canvas.Rectangle(SourceBox(x - 10, 92), StatePen(on_line));
    // With eng_gens at 0 or 1 the APU is shown feeding the buses. From 2 on its lines go idle,
    // though the frames still show it on line.
    if (on_line && electrical.eng_gens < kGeneratorsThatRelieveApu) {
      DrawFlowIntoBuses(canvas, {x, 93}, x + 1);
    } else {
      canvas.Line({x, on_line ? 115 : 113}, {x + 1, kBusTop}, IdlePen());
    }
  }
  // Just one of the two boxes, the right one at x = 154, carries the start arrow.
  if (!on_line && apu.apu_start_active) DrawStartSymbol(canvas, SourceBox(144, 92));
}

void DrawMainBuses(Canvas& canvas) {
  DrawChamferedBox(canvas, {186, 156, 69, 24}, {BrightCyan(), 2}, Black());
  DrawChamferedBox(canvas, {36, 194, 212, 43}, {BrightCyan(), 2}, Black());
  // One power level colours all four buses alike; they have no separate states here.
  const bool powered = electrical.power_level >= kMainBusPower;
  const Color color = powered ? nominal::kGreen : nominal::kAmber;
  for (const MainBus& bus : kMainBuses) {
    const Rect capsule{bus.x, 208, 20, 16};
    canvas.CentredText(bus.name, capsule.Centre(), Bold(kFontSize, Dimmed(color)));
    DrawCapsuleFrame(canvas, capsule, color);
  }
}

void DrawGeneratorControl(Canvas& canvas, const GeneratorColumn& column) {
  const int x = column.feed_x;
  const Rect box = SourceBox(x - 10, 262);
  const bool on_line = electrical.gen[column.engine][column.number].pwr;
  if (on_line) {
    canvas.Line({x, kBusBottom + 2}, {x, box.Bottom()}, FlowPen());
    DrawUpTriangle(canvas, {x, kBusBottom}, nominal::kGreen);
  } else {
    canvas.Line({x, kBusBottom}, {x, box.y}, IdlePen());
    // The start sequence belongs to the engine, so both of its generators show the arrow, except
    // one that is already on line.
    if (engine_controls[column.engine].start_seq == StartSequence::StarterEngaged) DrawStartSymbol(canvas, box);
  }
  canvas.Rectangle(box, StatePen(on_line));
}

void DrawGeneratorDrive(Canvas& canvas, const GeneratorColumn& column) {
  const Rect box{column.drive_x, 288, 26, 26};
  // The disconnect state wins over engine speed: the box is crossed out even while the engine
  // runs.
  if (electrical.gen[column.engine][column.number].drvdisc_button) {
    DrawCrossedBox(canvas, box);
  } else {
    canvas.Rectangle(box, StatePen(IsRunning(column.engine)));
  }
  canvas.Line({column.leader_x, 320}, {column.leader_x + 8, 320}, BrightCyan());
}

std::span<const char* const> ShedLoads() {
  if (!IsSheddingLoad()) return {};
  // IsSheddingLoad has ruled out that both engines run, so a running one here means exactly one,
  // and the start in progress is the second. The returned span points at a constant array and
  // stays valid after the return.
  if (std::ranges::any_of(kSides, IsRunning)) return kShedForSecondStart;
  return kShedForFirstStart;
}

void DrawLoadShed(Canvas& canvas) {
  DrawChamferedBox(canvas, {104, 325, 76, 76}, {BrightCyan(), 2}, Black());
  canvas.FillRectangle({122, 320, 42, 10}, Black());  // a gap for the title
  int y = 333;
  for (const char* load : ShedLoads()) {
    // The longer list has seven names, which take y from 333 to 381 and so stay inside the box,
    // whose bottom is at 401.
    canvas.Text(load, {110, y}, Bold(kFontSize));
    y += 8;
  }
}

void DrawBatteries(Canvas& canvas) {
  canvas.Text(Format("%.0f", electrical.battery_charge), {52, 379}, Bold(kFontSize));
  canvas.Text(Format("%d", kApuBatteryVolts), {226, 379}, Bold(kFontSize));
}

}  // namespace

// True while either selector is at Start and at least one engine is below 50 percent N2. With the
// left selector at Start and N2 at 60 and 20, load is shed; once the second engine reaches 50 it
// is not, even if the selector has not moved.
bool IsSheddingLoad() {
  const bool starting = engine_controls.left.start_selector == StartSelector::Start ||
                        engine_controls.right.start_selector == StartSelector::Start;
  return starting && !std::ranges::all_of(kSides, IsRunning);
}

void DrawElecSynoptic(Canvas& canvas) {
  DrawExternalPower(canvas);
  DrawApuGenerators(canvas);
  DrawMainBuses(canvas);
  for (const GeneratorColumn& column : kGenerators) {
    DrawGeneratorControl(canvas, column);
    DrawGeneratorDrive(canvas, column);
  }
  DrawLoadShed(canvas);
  DrawBatteries(canvas);
  DrawTexts(canvas, kLabels, Bold(kFontSize, BrightCyan()));
}

}  // namespace k40::deck
