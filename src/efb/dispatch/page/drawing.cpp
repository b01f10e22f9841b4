/*
 * Draws one frame of the dispatch page from shared state such as the load sheet, the load agent
 * and the current entry. Pointer input for the sliders is applied before anything is drawn, so the
 * knobs, boxes and weights of a frame agree with each other. The backdrops come first and the
 * number pad or the popup comes late, because later drawing covers earlier drawing. Weights are
 * added and compared in pounds and converted only when they become text. The touch outlines use
 * the geometry tables that the touch handler tests too.
 */
#include "common/config.h"
#include "common/conversions.h"
#include "common/flight_data.h"
#include "core/state.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/page/backdrops.h"
#include "efb/dispatch/page/layout.h"
#include "efb/dispatch/page/sliders.h"
#include "efb/pages.h"
#include "efb/performance/number_pad.h"
#include "route/state.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

using namespace dispatch_page;

constexpr Color kOverweightRed{250, 0, 0};

double InShownUnit(double pounds) { return UsesKilograms() ? pounds / kPoundsPerKilogram : pounds; }
std::string WeightText(double pounds) { return Format("%.0f", InShownUnit(pounds)); }
// DispatchField::None counts as a field here: asking for it tells whether no box is selected.
bool IsBeingTyped(DispatchField field) { return load_sheet.efb_dispatch_field == field; }

// Cabin compartments hold a number of passengers and get no unit; the other compartments hold
// pounds and get one. Fields without a compartment are sums over the sheet. The last line treats
// whatever is not the payload as fuel, so a new field of that kind needs a branch of its own above
// it.
std::string ValueText(DispatchField field) {
  if (const Compartment* compartment = load_sheet.CompartmentOf(field)) {
    if (compartment->IsCabin()) return Format("%.0f", compartment->Quantity());
    return WeightText(compartment->Quantity()) + (UsesKilograms() ? " Kgs" : " Lbs");
  }
  if (field == DispatchField::ZeroFuelWeight) return WeightText(flight.empty_weight + load_sheet.PayloadWeight());
  return WeightText(field == DispatchField::Payload ? load_sheet.PayloadWeight() : load_sheet.FuelWeight());
}

std::string TodayText() {
  const DateText date = FormatWeekdayDate();
  // The day is padded to two digits, so the 5th reads 05.
  return Format("%s %s %02d", date.weekday.c_str(), date.month.c_str(), date.day_of_month);
}

void DrawLeftArrowGlyph(const EfbFrame& frame, Rect box) {
  const Point at = box.Corner();
  frame.canvas.FillPolygon({at + Point{10, 1}, at + Point{2, 5}, at + Point{10, 9}}, EfbGrey());
  frame.TouchOutline(box, BandOf(box));
}

// Takes its touch band separately, unlike the left arrow, because the plus band of the center tank
// does not lie exactly on its arrow.
void DrawRightArrowGlyph(const EfbFrame& frame, Rect box, TouchBand band) {
  const Point at = box.Corner();
  frame.canvas.FillPolygon({at + Point{0, 1}, at + Point{8, 5}, at + Point{0, 9}}, EfbGrey());
  frame.TouchOutline(box, band);
}

// While a box is selected it shows the raw entry, even an empty one, instead of the stored
// quantity. The sheet keeps its old value until the entry is applied.
void DrawValueBox(const EfbFrame& frame, const ValueBox& value) {
  frame.canvas.Rectangle(value.box, EfbGrey());
  frame.TouchOutline(value.box, BandOf(value.box));
  if (IsBeingTyped(value.field)) {
    frame.canvas.Text(efb.efb_entry, value.typing_at, Font(10));
    frame.canvas.Rectangle(value.box.Moved({0, value.field == DispatchField::CenterFuel ? 1 : 0}), {EfbGreen(), 2});
  } else {
    frame.canvas.Text(ValueText(value.field), value.value_at, Font(10));
  }
  DrawLeftArrowGlyph(frame, value.MinusArrow());
  DrawRightArrowGlyph(frame, value.PlusArrow(), value.PlusBand());
}

// The outer tanks lose their percentage while their own box is being typed in; the center tank
// keeps its figure throughout. Fill() is a fraction, so 0.5 is printed as 50 %.
void DrawTankPercentages(Canvas& canvas) {
  const auto draw = [&canvas](const Compartment& tank, double x) {
    canvas.Text(Format("%.0f %%", tank.Fill() * 100), {x, 109}, Font(10));
  };
  if (!IsBeingTyped(DispatchField::LeftFuel)) draw(load_sheet.left_fuel, 70);
  draw(load_sheet.center_fuel, 160);
  if (!IsBeingTyped(DispatchField::RightFuel)) draw(load_sheet.right_fuel, 250);
}

void DrawCabinFigures(Canvas& canvas) {
  canvas.Text(Format("%.0f", load_sheet.business_pax.Capacity()), {113, 225}, Font(8));
  canvas.Text(Format("%.0f", load_sheet.economy_pax.Capacity()), {223, 225}, Font(8));
  canvas.Text("Business Class:", {200, 365}, Font());
  // The sheet counts passengers in the cabin, so the weight is the count times the weight of one
  // passenger, converted like the other weights.
  canvas.Text(WeightText(kPassengerLb * load_sheet.business_pax.Quantity()), {280, 365}, Font());
  canvas.Text("Economy:", {200, 375}, Font());
  canvas.Text(WeightText(kPassengerLb * load_sheet.economy_pax.Quantity()), {280, 375}, Font());
}

// Writes only the labels for zero fuel, payload and fuel weight, since their numbers come from the
// value boxes at the same heights. The empty and the total weight have no box and are written here
// in full.
void DrawWeights(Canvas& canvas) {
  canvas.Text("Empty Weight:", {1, 364}, Font());
  canvas.Text(WeightText(flight.empty_weight), {100, 364}, Font(10));
  canvas.Text("Zero Fuel Weight:", {1, 375}, Font());
  canvas.Text("Payload Weight:", {1, 387}, Font());
  canvas.Text("Fuel Weight:", {1, 399}, Font());
  canvas.Text("Total Weight:", {1, 412}, Font());

  const double total_lb = flight.empty_weight + load_sheet.FuelWeight() + load_sheet.PayloadWeight();
  // Compared before the conversion, so the choice of unit cannot change the color. A total exactly
  // at the limit stays white.
  const Color color = total_lb > DispatchWeightLimit() ? EfbDimmed(kOverweightRed) : EfbWhite();
  canvas.Text(WeightText(total_lb) + (UsesKilograms() ? " KGS" : " LBS"), {90, 412}, Font(11, color));
}

void DrawLoadButton(const EfbFrame& frame, const LoadButton& button) {
  frame.canvas.FillRectangle(button.box, button.lit.Running() ? EfbGreen() : EfbGrey());
  frame.canvas.Text(button.label, button.label_at, Font());
  // The outline ends at hover_right, not at the right edge of the press band. For COPY A/C FUEL
  // that is 61 against 76.
  frame.TouchOutline(button.box, {button.band.left, button.hover_right, button.band.top, button.band.bottom});
}

// Without an active route a hint replaces the minutes and their arrows. The touch handler ignores
// those arrows under the same condition, so the two checks belong together.
void DrawReserveRow(const EfbFrame& frame) {
  Canvas& canvas = frame.canvas;
  if (!HasActiveRoute()) return canvas.Text("Trip Fuel avail\nwhen FP EXEC'd", {265, 292}, Font());
  canvas.Text("Reserve Fuel", {267, 292}, Font());
  DrawLeftArrowGlyph(frame, kFewerMinutesArrow);
  canvas.Text(std::to_string(load_agent.efb_reserve_minutes), {275, 303}, Font());
  DrawRightArrowGlyph(frame, kMoreMinutesArrow, BandOf(kMoreMinutesArrow));
  canvas.Text("Mins", {300, 302}, Font());
}

void DrawLoadAgentPopup(const EfbFrame& frame) {
  Canvas& canvas = frame.canvas;
  // The black fill comes first to hide what the page has drawn here. It ends at 180 + 135 = 315,
  // where the LOAD button starts; the outline is 150 high and so takes in the button down to 330.
  canvas.FillRectangle({265, 180, 70, 135}, kEfbBlack);
  canvas.FillRectangle({265, 180, 70, 15}, Blue());
  canvas.Rectangle({265, 180, 70, 150}, Blue());
  canvas.Rectangle({265, 290, 70, 25}, Blue());
  canvas.Text("ZX Load Agent", {267, 182}, Font());
  canvas.Text("Payload Data\navailable!", {267, 200}, Font());
  canvas.Text(route.route_origin + " - " + route.route_destination, {267, 230}, Font());
  canvas.Text(TodayText(), {267, 245}, Font());
  canvas.Text(load_agent.plf_source_region, {267, 260}, Font());
  canvas.Text(Format("%.1f%% PLF", load_agent.pax_load_factor), {267, 275}, Font());
  DrawReserveRow(frame);
  canvas.FillRectangle(kAgentLoadButton, EfbGrey());
  canvas.Text("LOAD", {285, 317}, Font());
  frame.TouchOutline(kAgentLoadButton, BandOf(kAgentLoadButton));
}

void DrawLoadAgentSummary(const EfbFrame& frame) {
  Canvas& canvas = frame.canvas;
  // A route end can be empty or hold the placeholder text; neither counts as an airport.
  const auto is_chosen = [](const std::string& airport) { return !airport.empty() && airport != kNotSelected; };
  if (is_chosen(route.route_origin) && is_chosen(route.route_destination)) {
    canvas.FillRectangle(kLoadAgentButton, Blue());
    canvas.Text("ZX LOAD AGENT", {260, 429}, Font());
    frame.TouchOutline(kLoadAgentButton, kLoadAgentBand);
  }
  canvas.Text(TodayText(), {5, 220}, Font());
  // Above the button, where the cabin's figures leave room.
  if (const FileFault fault = load_agent.pax_data_fault; fault != FileFault::None) {
    // A fault in the data file takes the place of the figures, even if some were loaded earlier.
    canvas.Text(kPaxDataName, {200, 395}, Font());
    return canvas.Text(FaultText(fault), {200, 407}, Font());
  }
  // Any other state, such as Idle after a cabin or cargo slider was moved, leaves the figures off
  // the page.
  if (efb_dispatch.get_pax_flag != LoadAgentState::Loaded) return;

  canvas.Text(Format("PLF - %.1f%%", load_agent.pax_load_factor), {5, 233}, Font());
  canvas.Text(airframe.atc_parking_code, {5, 246}, Font());
  const bool is_everybody = load_agent.plf_source_carrier == "ALL";
  canvas.Text(is_everybody ? "PLF Src: All carriers" : "PLF Src: " + load_agent.plf_source_region, {5, 260}, Font());
}

}  // namespace

void DrawDispatchPage(const EfbFrame& frame) {
  TakeEfbRedirect(efb.efb_return_page);
  // Must run before the drawing below, or the knobs and weights would lag one frame behind the
  // pointer. It can also set the load agent to Idle.
  MoveSliders(frame.side);
  // The number pad takes the place of the load agent's popup.
  const bool is_typing = !IsBeingTyped(DispatchField::None);
  // A reference to the shared state, so the change below lasts beyond this frame: the popup does
  // not come back when typing ends.
  LoadAgentState& agent = efb_dispatch.get_pax_flag;
  if (is_typing && agent == LoadAgentState::Proposed) agent = LoadAgentState::Idle;

  DrawBackdrops(frame.canvas);
  frame.canvas.Text("DISPATCH  " + airframe.aircraft_model, {140, 0}, Font());
  DrawSliders(frame);
  for (const ValueBox& value : kValueBoxes) DrawValueBox(frame, value);
  DrawTankPercentages(frame.canvas);
  DrawCabinFigures(frame.canvas);
  DrawWeights(frame.canvas);
  for (const LoadButton& button : kLoadButtons) DrawLoadButton(frame, button);
  // Drawn after the boxes and buttons so that it lies on top of them.
  if (is_typing) DrawEfbNumberPad(frame);
  if (agent == LoadAgentState::Proposed) DrawLoadAgentPopup(frame);
  if (config.calcpayload) DrawLoadAgentSummary(frame);
}

}  // namespace k40::deck
