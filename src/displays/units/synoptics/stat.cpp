/*
 * Draws the status page: framed groups for hydraulics, APU, crew oxygen, liquid cooling and status
 * messages. Frames and labels come from tables and are drawn first, because the frames are filled
 * and would cover the values. Hydraulic figures come from the same function that the HYD page
 * uses, and the APU and oxygen figures straight from their state.
 */
#include "controls/state/cabin.h"
#include "controls/state/electrical.h"
#include "displays/units/shapes.h"
#include "displays/units/synoptics/pages.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 8;
constexpr double kApuShownFromRpm = 9.5;
constexpr double kLeftCoolingQuantity = 0.99;
constexpr double kRightCoolingQuantity = 1.00;

// A frame whose title stands in a gap of its top line.
struct Group {
  Rect frame;
  Rect gap;
  FixedText title;
};

constexpr Group kGroups[] = {
    {{8, 85, 264, 50}, {112, 82, 50, 10}, {"HYDRAULIC", {116, 82}}},
    {{8, 143, 264, 40}, {135, 136, 23, 10}, {"APU", {139, 139}}},
    {{8, 189, 96, 28}, {42, 186, 39, 8}, {"OXYGEN", {46, 186}}},
    {{108, 189, 165, 28}, {155, 186, 72, 8}, {"LIQUID COOLING", {157, 186}}},
    {{8, 226, 264, 170}, {105, 222, 84, 8}, {"STATUS MESSAGES", {112, 223}}},
};

constexpr FixedText kLabels[] = {
    {"L", {94, 94}},          {"C", {163, 94}},        {"R", {230, 94}},          {"QTY", {41, 105}},
    {"PRESS", {41, 117}},     {"RPM", {78, 152}},      {"EGT", {160, 152}},       {"OIL PRESS", {33, 166}},
    {"OIL TEMP", {116, 166}}, {"OIL QTY", {201, 166}}, {"CREW PRESS", {18, 204}}, {"L", {155, 195}},
    {"R", {224, 195}},        {"QTY", {122, 204}},
};

void DrawGroup(Canvas& canvas, const Group& group) {
  DrawRoundedRect(canvas, group.frame, BrightCyan(), Black());
  // The order builds the gap: the frame first, then a black patch over its top line, then the
  // title. For HYDRAULIC the line is at 85 and the patch covers 82 to 92.
  canvas.FillRectangle(group.gap, Black());
  canvas.Text(group.title.text, group.title.at, Bold(kFontSize, BrightCyan()));
}

void DrawHydraulics(Canvas& canvas) {
  int x = 88;
  for (const HydraulicReading& system : HydraulicReadings()) {
    canvas.Text(Format("%1.2f", system.quantity), {x, 105}, Bold(kFontSize));
    canvas.Text(Format("%4d", system.press_psi), {x, 117}, Bold(kFontSize));
    // Steps through the columns at 88, 156 and 224, which stand under L, C and R. This relies on
    // the readings coming as left, centre, right.
    x += 68;
  }
}

void DrawApu(Canvas& canvas) {
  // Values are hidden only when the switch is off and the speed is below 9.5, so an APU that is
  // running down after switch-off stays on show. The labels remain in either case.
  if (apu.apu_switch == ApuSwitch::Off && apu.apu_rpm < kApuShownFromRpm) return;
  const TextStyle value = Bold(kFontSize);
  canvas.Text(Format("%3.1f", apu.apu_rpm), {104, 152}, value);
  canvas.Text(Format("%4.0f C", apu.apu_egt), {184, 152}, value);
  canvas.Text(Format("%2.0f PSI", apu.apu_oil_press), {78, 166}, value);
  canvas.Text(Format("%3.0f C", apu.apu_oil_temp), {161, 166}, value);
  canvas.Text(Format("%2.1f", apu.apu_oil_qty), {239, 166}, value);
}

}  // namespace

void DrawStatPage(Canvas& canvas) {
  for (const Group& group : kGroups) DrawGroup(canvas, group);
  DrawTexts(canvas, kLabels, Bold(kFontSize, BrightCyan()));

  DrawHydraulics(canvas);
  DrawApu(canvas);
  canvas.Text(Format("%4.0f", cabin.crew_oxygen_psi), {77, 204}, Bold(kFontSize));
  canvas.Text(Format("%.2f", kLeftCoolingQuantity), {145, 204}, Bold(kFontSize));
  canvas.Text(Format("%.2f", kRightCoolingQuantity), {217, 204}, Bold(kFontSize));
}

}  // namespace k40::deck
