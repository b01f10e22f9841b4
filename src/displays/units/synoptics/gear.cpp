/*
 * Draws the landing gear: ten wheels with their tyre pressures, the eight main wheels' brake
 * temperatures and three gear doors. Fixed tables place each wheel and hold its tyre pressure,
 * while brake temperatures and door positions are read from landing_gear on each call. Both trucks
 * go through the same steps, and a brake's look depends on the other three wheels of its truck as
 * well as on its own temperature.
 */
#include <algorithm>

#include "controls/state/hydraulics.h"
#include "displays/palette.h"
#include "displays/units/synoptics/pages.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kFontSize = 9;
constexpr double kWarmBrake = 3;
constexpr double kHotBrake = 5;

struct Wheel {
  int number;
  Point top;  // the middle of its top edge
  Point number_at;
  int tyre_psi;
  Point bar{};  // the nose wheels have no brakes
  Point temperature_at{};
};
using Truck = Wheel[4];

constexpr Wheel kNoseWheels[] = {{9, {127, 109}, {119, 153}, 190}, {10, {156, 109}, {149, 153}, 191}};
// The order matters: DrawTruck joins the first two wheels and the last two, and DrawAxle expects
// the left wheel of a pair first.
constexpr Truck kLeftTruck = {
    {1, {48, 233}, {41, 222}, 226, {34, 244}, {14, 255}},
    {2, {77, 233}, {70, 222}, 225, {87, 244}, {94, 255}},
    {5, {48, 279}, {39, 324}, 225, {34, 292}, {14, 301}},
    {6, {77, 279}, {68, 324}, 224, {87, 292}, {95, 301}},
};
constexpr Truck kRightTruck = {
    {3, {207, 233}, {199, 222}, 225, {193, 244}, {172, 255}},
    {4, {236, 233}, {230, 222}, 226, {246, 244}, {251, 255}},
    {7, {207, 279}, {198, 324}, 224, {193, 292}, {172, 301}},
    {8, {236, 279}, {228, 324}, 225, {246, 292}, {255, 301}},
};

// Wheel numbers start at 1, so wheel 5 reads element 4. Only the main wheels, 1 to 8, are passed
// in.
double BrakeTemperature(const Wheel& wheel) { return landing_gear.brake_temps[wheel.number - 1]; }

bool IsHottestOf(const Truck& truck, const Wheel& wheel) {
  return std::ranges::all_of(truck, [&](const Wheel& other) {
    // The comparison is strict, so two wheels that tie for the highest temperature both fail.
    return other.number == wheel.number || BrakeTemperature(other) < BrakeTemperature(wheel);
  });
}

void DrawGearWheel(Canvas& canvas, const Wheel& wheel) {
  canvas.RoundedRectangle({wheel.top.x - 10, wheel.top.y, 20, 40}, 5, BrightCyan());
  canvas.Text(Format("%2d", wheel.number), wheel.number_at, Bold(kFontSize, BrightCyan()));
  canvas.Text(Format("%2d", wheel.tyre_psi), wheel.top + Point{-10, 17}, Bold(kFontSize));
}

// From one wheel of a pair to the other.
void DrawAxle(Canvas& canvas, const Wheel& left, const Wheel& right) {
  // Joins the facing edges at half height, as a wheel is 20 wide and 40 high. Wheels 1 and 2 are
  // joined from {58, 253} to {67, 253}.
  canvas.Line(left.top + Point{10, 20}, right.top + Point{-10, 20}, BrightCyan());
}

void DrawBrake(Canvas& canvas, const Truck& truck, const Wheel& wheel) {
  const double temperature = BrakeTemperature(wheel);
  const Rect bar{wheel.bar.x, wheel.bar.y, 4, 17};
  // Each hot brake turns amber, but at most one warm brake per truck is filled white. With 5.2,
  // 4.1, 3.5 and 2.0, the first is amber and the rest are outlines, because 4.1 is not the
  // hottest.
  if (temperature >= kHotBrake) {
    canvas.FillRectangle(bar, Amber());
  } else if (temperature >= kWarmBrake && IsHottestOf(truck, wheel)) {
    canvas.FillRectangle(bar, White());
  } else {
    canvas.Rectangle(bar, White());
  }
  canvas.Text(Format("%.1f", temperature), wheel.temperature_at, Bold(kFontSize));
}

void DrawTruck(Canvas& canvas, const Truck& truck, int beam_x) {
  DrawAxle(canvas, truck[0], truck[1]);
  DrawAxle(canvas, truck[2], truck[3]);
  // Runs between the two axles, whose heights are 233 + 20 and 279 + 20.
  canvas.Line({beam_x, 253}, {beam_x, 299}, BrightCyan());
  for (const Wheel& wheel : truck) {
    DrawGearWheel(canvas, wheel);
    DrawBrake(canvas, truck, wheel);
  }
}

void DrawGearDoor(Canvas& canvas, Point corner, int opening) {
  const Rect box{corner.x, corner.y, 48, 15};
  // A door that is even slightly open gets the hatching; CLOSED needs zero.
  if (opening > 0) {
    canvas.FillRectangle(box, {White(), Pattern::WideHatchUp, Black()});
  } else {
    canvas.Text("CLOSED", corner + Point{6, 3}, Bold(kFontSize));
  }
  canvas.Rectangle(box, White());
}

}  // namespace

void DrawGearSynoptic(Canvas& canvas) {
  for (const Wheel& wheel : kNoseWheels) DrawGearWheel(canvas, wheel);
  DrawAxle(canvas, kNoseWheels[0], kNoseWheels[1]);
  DrawTruck(canvas, kLeftTruck, 63);
  DrawTruck(canvas, kRightTruck, 221);

  DrawGearDoor(canvas, {118, 163}, landing_gear.gear_door_c);
  DrawGearDoor(canvas, {39, 337}, landing_gear.gear_door_l);
  DrawGearDoor(canvas, {197, 337}, landing_gear.gear_door_r);
  canvas.Text("DOOR", {79, 169}, Bold(kFontSize, BrightCyan()));
  canvas.Text("DOOR", {129, 344}, Bold(kFontSize, BrightCyan()));
}

}  // namespace k40::deck
