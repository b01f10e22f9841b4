/*
 * A constant table ties each compartment to its track, wheel stops and bar. Moving turns one
 * side's pointer into a knob position and hands it to the compartment; drawing reads position and
 * fill back from there, so the sliders keep no state of their own. Knob positions are x
 * coordinates on the page. Wheel steps are used up by a single call, while a drag is followed for
 * as long as it lasts.
 */
#include "efb/dispatch/page/sliders.h"

#include <optional>

#include "efb/dispatch/page/layout.h"
#include "support/numbers.h"

namespace k40::deck::dispatch_page {
namespace {

constexpr int kKnobHalfWidth = 4;
constexpr int kKnobHeight = 12;
constexpr Color kBarGreen{0, 128, 0};

struct Slider {
  Compartment& compartment;
  TouchBand track;
  int wheel_down_right;  // for turning the wheel down, the track reaches this far
  // The stops hold back the wheel only. A drag asks for any x within the track, such as 99 for the
  // left tank, whose wheel stops at 96.
  int lower_stop;        // of the wheel
  int upper_stop;
  Rect bar;
  // Set for the left and right tanks, which point at each other; null for the rest.
  Compartment* twin = nullptr;  // moves with it
};

constexpr Slider kSliders[] = {
    {load_sheet.left_fuel, {53, 101, 121, 133}, 101, 53, 96, {52, 144, 50, 10}, &load_sheet.right_fuel},
    {load_sheet.center_fuel, {140, 188, 121, 133}, 188, 140, 183, {140, 145, 50, 10}},
    {load_sheet.right_fuel, {228, 276, 121, 133}, 276, 228, 271, {227, 145, 50, 10}, &load_sheet.left_fuel},
    {load_sheet.business_pax, {76, 128, 210, 222}, 128, 76, 128, {76, 235, 52, 9}},
    {load_sheet.economy_pax, {184, 236, 210, 222}, 236, 184, 236, {184, 235, 52, 9}},
    {load_sheet.fwd_cargo, {41, 90, 315, 327}, 95, 41, 90, {41, 341, 52, 9}},
    {load_sheet.bulk_cargo, {114, 163, 315, 327}, 168, 119, 163, {114, 341, 52, 9}},
    {load_sheet.aft_cargo, {184, 233, 315, 327}, 233, 189, 233, {184, 340, 52, 9}},
};

// Nothing unless the pointer works this slider.
std::optional<int> WantedKnob(const Slider& slider, const EfbUnit& unit) {
  // A wheel step has no drag point, so it goes by where the pointer touches.
  const int x = unit.dragging ? unit.drag_x : unit.touch_x;
  const int y = unit.dragging ? unit.drag_y : unit.touch_y;
  const int knob = slider.compartment.slider();
  TouchBand wheel_down_zone = slider.track;
  wheel_down_zone.right = slider.wheel_down_right;

  if (unit.dragging && slider.track.Contains(x, y)) return x;
  // At the stop the unchanged position is returned rather than nothing, so the slider still counts
  // as worked and a cabin or cargo slider still resets the load agent.
  if (unit.wheel_up_pending && slider.track.Contains(x, y)) return knob < slider.upper_stop ? knob + 1 : knob;
  if (unit.wheel_down_pending && wheel_down_zone.Contains(x, y)) return knob > slider.lower_stop ? knob - 1 : knob;
  return std::nullopt;
}

void DrawScale(Canvas& canvas, const Slider& slider) {
  constexpr int kDivisions = 4;
  const double zero = slider.compartment.slider_zero();
  // A double keeps the division below exact: a span of 50 puts the ticks 12.5 apart.
  const double span = slider.compartment.slider_full() - zero;
  const int y = slider.track.bottom;
  canvas.Line({zero, y}, {zero + span, y}, EfbWhite());
  for (int tick = 0; tick <= kDivisions; ++tick) {
    const double x = zero + span * tick / kDivisions;
    canvas.Line({x, y}, {x, y + 3}, EfbWhite());
  }
}

void DrawKnob(const EfbFrame& frame, const Slider& slider) {
  const int x = slider.compartment.slider();
  const int left = x - kKnobHalfWidth;
  const int right = x + kKnobHalfWidth;
  const int top = slider.track.top;
  // A box that tapers to a point 12 below its top; the point marks the position.
  const Point outline[] = {{x, top + kKnobHeight}, {left, top + 8}, {left, top}, {right, top}, {right, top + 8}};
  frame.canvas.FillPolygon(outline, Blue());
  if (frame.IsTouching({left, right, top, top + kKnobHeight})) frame.canvas.Polygon(outline, {EfbMagenta(), 2});
}

void DrawBar(Canvas& canvas, const Slider& slider) {
  const Rect bar = slider.bar;
  canvas.Rectangle(bar, kEfbBlack);
  // Cut to whole units, so the bar looks full only when it is: 0.99 of a width of 52 fills 51.
  const int filled = Truncate(slider.compartment.SliderFraction() * bar.width);
  canvas.FillRectangle({bar.x, bar.y, filled, bar.height}, EfbDimmed(kBarGreen));
}

}  // namespace

void MoveSliders(Side side) {
  EfbUnit& unit = efb.unit[side];
  for (const Slider& slider : kSliders) {
    const std::optional<int> knob = WantedKnob(slider, unit);
    if (!knob) continue;
    slider.compartment.SlideTo(*knob);
    // The twin gets the same distance from its own zero. With zeros at 53 and 228, a knob at 73 is
    // 20 along and puts the twin at 248.
    if (slider.twin) slider.twin->SlideTo(*knob - slider.compartment.slider_zero() + slider.twin->slider_zero());
    // A cabin or cargo load changed by hand no longer matches the load agent's figures, so its
    // popup and summary go. Fuel does not affect them.
    if (!slider.compartment.IsTank()) efb_dispatch.get_pax_flag = LoadAgentState::Idle;
  }
  // Cleared once every slider has been asked; otherwise the same step would move the knob again at
  // the next call.
  unit.wheel_up_pending = unit.wheel_down_pending = false;
}

void DrawSliders(const EfbFrame& frame) {
  for (const Slider& slider : kSliders) {
    DrawScale(frame.canvas, slider);
    DrawKnob(frame, slider);
    DrawBar(frame.canvas, slider);
  }
}

}  // namespace k40::deck::dispatch_page
