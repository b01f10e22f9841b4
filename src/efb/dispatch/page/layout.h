/*
 * Compile-time tables and helpers give the page's drawing and touch code one common geometry. Both
 * loop over the same rows, so a value box or load button added here is drawn and answers touches
 * without further code. A button's row also binds the countdown that lights it and the function
 * that a press runs. Touch bands are mostly derived from the drawn rectangles and differ from them
 * only where a row or constant says so.
 */
#pragma once

#include "efb/dispatch/load_handoff.h"
#include "efb/dispatch/load_sheet.h"
#include "efb/frame.h"

// Where things are on the DISPATCH page, for its drawing and for its touches.
namespace k40::deck::dispatch_page {

// A band lists left, right, top, bottom, where a Rect lists x, y, width, height. The box {52, 157,
// 50, 10} becomes {52, 102, 157, 167}; fractions are cut off.
constexpr TouchBand BandOf(Rect box) {
  return {static_cast<int>(box.x), static_cast<int>(box.Right()), static_cast<int>(box.y),
          static_cast<int>(box.Bottom())};
}

inline TextStyle Font(double size = 11, Color color = EfbWhite()) {
  TextStyle style = EfbFont(size, color);
  // Set after EfbFont so that the page's text is not bold, whatever that style brings along.
  style.bold = false;
  return style;
}

inline Color Blue() { return EfbDimmed({2, 96, 223}); }

// A quantity between a minus and a plus arrow.
struct ValueBox {
  DispatchField field;
  Rect box;
  Point value_at;
  // Where the entry starts while typing; it may differ slightly from the place of the stored
  // value.
  Point typing_at;

  // Both arrows are 10 wide and leave a gap of 2 to the box: for a box from 52 to 102 they cover
  // 40 to 50 and 104 to 114.
  constexpr Rect MinusArrow() const { return {box.x - 12, box.y, 10, 10}; }
  constexpr Rect PlusArrow() const { return {box.Right() + 2, box.y, 10, 10}; }
  // The center tank's band lies 2 to the right of its arrow: the arrow covers 192 to 202, the band
  // 194 to 204.
  constexpr TouchBand PlusBand() const {
    return BandOf(PlusArrow().Moved({field == DispatchField::CenterFuel ? 2 : 0, 0}));
  }
};

inline constexpr ValueBox kValueBoxes[] = {
    {DispatchField::LeftFuel, {52, 157, 50, 10}, {55, 157}, {55, 158}},
    {DispatchField::CenterFuel, {140, 157, 50, 10}, {143, 157}, {143, 157}},
    {DispatchField::RightFuel, {227, 157, 50, 10}, {236, 157}, {227, 157}},
    {DispatchField::Business, {77, 246, 50, 10}, {79, 246}, {79, 246}},
    {DispatchField::Economy, {185, 246, 50, 10}, {187, 246}, {185, 245}},
    {DispatchField::FwdCargo, {41, 352, 45, 10}, {44, 352}, {41, 352}},
    {DispatchField::BulkCargo, {114, 352, 45, 10}, {117, 352}, {117, 352}},
    {DispatchField::AftCargo, {185, 352, 50, 10}, {188, 352}, {188, 352}},
    {DispatchField::ZeroFuelWeight, {100, 375, 50, 10}, {100, 375}, {100, 375}},
    {DispatchField::Payload, {100, 387, 50, 10}, {100, 387}, {100, 387}},
    {DispatchField::TotalFuel, {100, 399, 50, 10}, {100, 399}, {100, 398}},
};

struct LoadButton {
  const char* label;
  Rect box;
  Point label_at;
  // Where a press counts.
  TouchBand band;
  // Right edge of the zone that shows the touch outline; it may be smaller than the press band.
  int hover_right;
  // A reference to the live countdown, not a copy, so the constant table still sees it run. The
  // two copy buttons share one and light up together.
  const RealCountdown& lit;
  void (*press)();
};

// Only raises a flag; nothing is copied during the press itself.
inline void RequestPayloadCopy() { efb_dispatch.efb_copy_payload_request = true; }

// clang-format off
inline constexpr LoadButton kLoadButtons[] = {
    {"SET FUEL TANKS", {130, 175, 90, 20}, {135, 179}, {130, 220, 175, 195}, 220,
     efb_dispatch.efb_fuel_set_flash, ApplyEfbFuelToSim},
    {"SET PAYLOAD", {130, 425, 90, 20}, {145, 430}, {130, 220, 425, 445}, 220,
     efb_dispatch.efb_payload_set_flash, ApplyEfbPayloadToSim},
    {"COPY A/C FUEL", {1, 175, 75, 20}, {3, 179}, {1, 76, 175, 195}, 61,
     efb_dispatch.efb_copy_feedback, CopyAircraftFuelToEfb},
    {"COPY A/C PAYLOAD", {1, 425, 90, 20}, {2, 429}, {1, 76, 425, 445}, 61,
     efb_dispatch.efb_copy_feedback, RequestPayloadCopy},
};
// clang-format on

inline constexpr Rect kLoadAgentButton{250, 425, 90, 20};
// Reaches 10 further to the right than the drawn button, which ends at 340.
inline constexpr TouchBand kLoadAgentBand{250, 350, 425, 445};
inline constexpr Rect kAgentLoadButton{265, 315, 70, 15};
inline constexpr Rect kFewerMinutesArrow{265, 303, 10, 10};
inline constexpr Rect kMoreMinutesArrow{288, 303, 10, 10};

}  // namespace k40::deck::dispatch_page
