// PERFORMANCE - TAKEOFF.
#include "cdu/performance_state.h"
#include "common/config.h"
#include "core/state.h"
#include "efb/flight.h"
#include "efb/pages.h"
#include "efb/performance/computation/takeoff.h"
#include "efb/performance/entries.h"
#include "efb/performance/form.h"
#include "navdata/nearest.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The two limits feed only the runway wind drawing, where DrawOwnItems picks one by variant.
constexpr double kCrosswindLimitKt = 35;
constexpr double kStretchedCrosswindLimitKt = 29;
constexpr Color kCalculatedGreen{0, 64, 0};

// A constant reference to the shared state, not a copy: the tables below can bind to its members
// at compile time, and the lambdas can use it without a capture.
constexpr EfbTakeoff& takeoff = efb_takeoff;

// clang-format off
constexpr EfbOptionBox kOptions[] = {
    {"ARPT", {100, 25}, {101, 165, 24, 48}, EfbPopup::None,
     takeoff.efb_to_airport, "ARPT SEARCH", {105, 35}, 11, 102, 11, true, {102, 165, 25, 49}},
    {"RWY", {100, 55}, {101, 167, 55, 77}, EfbPopup::Runway,
     takeoff.efb_to_runway, "RUNWAYS", {105, 65}, 11, 105, 11, true, {102, 168, 55, 80}},
    {"COND", {100, 115}, {102, 165, 116, 138}, EfbPopup::TakeoffCondition,
     takeoff.efb_to_condition, "CONDITION", {105, 125}, 11, 105, 11, true, {102, 165, 115, 140}},
    {"RTG", {175, 25}, {172, 242, 25, 49}, EfbPopup::ThrustRating,
     takeoff.efb_to_thrust_rating, "THRUST RTG", {175, 33}, 11, 175, 11, false, {177, 242, 25, 49}},
    {"FLAP", {175, 55}, {172, 242, 55, 79}, EfbPopup::TakeoffFlaps,
     takeoff.efb_to_flaps, "FLAP CONFIG", {180, 65}, 11, 176, 10, false, {177, 242, 54, 80}},
};

// The second value leads from one field to the next: Wind, Oat, Qnh, TakeoffWeight, then None. Cg
// stands outside that chain. Each lambda formats the state when it is called, so it gives the
// current value.
constexpr EfbEntryBox kFields[] = {
    {EfbField::Wind, EfbField::Oat, "WIND", {70, 155}, {100, 145, 65, 15}, {102, 166, 145, 160},
     [] { return EfbWindText(takeoff.efb_to_wind_dir, takeoff.efb_to_wind_speed); }, {102, 165, 146, 161}},
    {EfbField::Oat, EfbField::Qnh, "OAT", {70, 185}, {100, 175, 65, 15}, {102, 166, 176, 191},
     [] { return Format("%d C", Round(takeoff.efb_to_oat)); }, {102, 165, 176, 192}},
    {EfbField::Qnh, EfbField::TakeoffWeight, "QNH", {70, 215}, {100, 205, 65, 15}, {102, 166, 206, 221},
     [] { return Format("%.0f", takeoff.efb_to_qnh); }, {102, 165, 206, 221}},
    {EfbField::TakeoffWeight, EfbField::None, "Takeoff Weight:", {68, 247}, {138, 244, 65, 15}, {140, 205, 246, 259},
     [] { return EfbWeightText(takeoff.efb_to_weight); }, {140, 204, 246, 260}},
    {EfbField::Cg, EfbField::None, "CG (%)", {208, 249}, {238, 245, 25, 15}, {241, 267, 246, 259},
     [] { return Format("%.0f", takeoff.efb_to_cg); }, {240, 265, 246, 260}},
};
// clang-format on

void CopyFmcData() {
  // Without a route origin nothing is copied, and the values already on the page stay.
  const std::string origin = EfbRouteOrigin();
  if (origin.empty()) return;
  CopyRouteToEfbTakeoff(origin);
  nearest.airport_matches.clear();
  // Comes after the route copy, so a selected temperature has the last word on OAT; kNoSelTemp
  // leaves OAT as it is.
  if (takeoff_ref.sel_temp != kNoSelTemp) takeoff.efb_to_oat = takeoff_ref.sel_temp;
}

void DrawOwnItems(const EfbFrame& frame) {
  DrawEfbSideButton(frame, EfbPage::Takeoff, EfbKey::L2, "ADD\nARPT", false);
  DrawEfbSideButton(frame, EfbPage::Takeoff, EfbKey::L6, "SHOW\nLANDING", true);
  DrawEfbSideButton(frame, EfbPage::Takeoff, EfbKey::L7, "COPY\nFMC DATA", EfbHasRoute());
  // The face of R5 doubles as a status light: green while calculated results stand, grey
  // otherwise.
  frame.canvas.FillRectangle(EfbButtonBox(EfbKey::R5),
                             takeoff.efb_to_calculated ? EfbDimmed(kCalculatedGreen) : EfbGrey());
  // The octal escape ends after three digits, so the c behind the degree sign stays a letter; a
  // hexadecimal escape would swallow it.
  frame.Text(Format("%s\n%d\260c", takeoff.efb_to_runway.c_str(), Round(takeoff.efb_to_oat)), {310, 254});

  frame.Text("INTX", {70, 95});
  DrawInactiveOptionBox(frame, {100, 85}, "NO INTX", {105, 95});
  frame.Text("V1/VR", {242, 95});
  DrawInactiveOptionBox(frame, {175, 85}, "OPTIMUM", {180, 95});

  DrawFahrenheit(frame, takeoff.efb_to_oat);
  // Must stay behind the other items and ahead of the wind drawing, which is the only thing left
  // out while Wind is the entry field.
  if (efb.efb_entry_field == EfbField::Wind) return;
  DrawRunwayWind(frame, EfbTakeoffWind(), IsStretchedVariant() ? kStretchedCrosswindLimitKt : kCrosswindLimitKt);
}

void DrawSpeeds(const EfbFrame& frame) {
  const auto speed = [&](const char* label, int y, int knots) {
    frame.Text(label, {223, y}, kEfbSmallText);
    frame.Text(Format("%d KT", knots), {238, y});
  };
  speed("V1", 298, takeoff.efb_to_v1);
  speed("VR", 321, takeoff.efb_to_vr);
  speed("V2", 344, takeoff.efb_to_v2);
  // Comes from the landing state: with landing flaps 30 the label reads Vref30, and the speed is
  // the one held there, not a result of this takeoff.
  frame.Text("Vref" + efb_landing.efb_ldg_flaps, {208, 367}, kEfbSmallText);
  frame.Text(Format("%.0f KT", efb_landing.efb_ldg_vref), {238, 367}, kEfbSmallText);
}

void DrawResults(const EfbFrame& frame) {
  // Puts the value under its label, 11 lower unless drop says otherwise, and in amber for a
  // caution.
  const auto result = [&](const char* label, Point at, std::string_view value, bool is_caution = false, int drop = 11) {
    frame.Text(label, at, kEfbSmallText);
    frame.Text(value, at + Point{0, drop}, 11, is_caution ? EfbAmber() : EfbWhite());
  };
  const double thrust = takeoff.efb_to_thrust_ref;
  result("FLAP", {68, 294}, takeoff.efb_to_flaps);
  result("ACCEL HT", {118, 294}, Format("%d FT MSL", config.AccelHt));
  result("RWY / INTX", {68, 325}, takeoff.efb_to_runway);
  // Amber only above the limit; a weight equal to MTOGW stays white.
  result("TOGW", {68, 355}, EfbWeightText(takeoff.efb_to_weight), takeoff.efb_to_weight > takeoff.efb_to_mtogw);
  // A thrust of exactly 0 counts as no figure and shows as dashes.
  result(HasMorlandEngines() ? "%TPR" : "%N1", {138, 355}, thrust == 0 ? "--.-" : Format("%.1f", thrust));
  // Zero and negative temperatures show as dashes.
  result("SEL TEMP", {168, 355}, takeoff.efb_to_sel_temp > 0 ? Format("%.0f C", takeoff.efb_to_sel_temp) : "--- C");
  // The bottom row stands a pixel closer to its values.
  result("MTOGW", {68, 386}, EfbWeightText(takeoff.efb_to_mtogw), false, 10);
  // Compares the texts, so OPTIMUM chosen with a result of 15 shows the 15 in amber as well.
  result("FLAP", {128, 386}, takeoff.efb_to_result_flaps, takeoff.efb_to_result_flaps != takeoff.efb_to_flaps, 10);
  result("THRUST", {168, 386}, takeoff.efb_to_result_thrust, false, 10);
  DrawSpeeds(frame);
  frame.Text("STD: Please read runway comment for departure\nprocedure text", {68, 421}, kEfbSmallText);
}

// Ties this page to the shared form code: the tables say what can be chosen or typed, the
// functions what is done with it. The object is constant while the airport and the calculated flag
// change, so those two are bound by reference and the form sees their current values. A key and a
// touch copy the FMC data in the same way.
constexpr PerformanceForm kForm{.page = EfbPage::Takeoff,
                                .title = "PERFORMANCE - TAKEOFF",
                                .airport = takeoff.efb_to_airport,
                                .calculated = takeoff.efb_to_calculated,
                                .options = kOptions,
                                .fields = kFields,
                                .commit_entry = ParseEfbTakeoffEntry,
                                .copy_by_key = CopyFmcData,
                                .copy_by_touch = CopyFmcData,
                                .has_all_inputs = HasAllTakeoffInputs,
                                .calculate = ComputeTakeoffPerformance,
                                .draw_own_items = DrawOwnItems,
                                .draw_results = DrawResults};

}  // namespace

// Drawing and touch must get the same form, or the boxes shown and the bands pressed would part.
void DrawEfbTakeoffPage(const EfbFrame& frame) { DrawPerformanceForm(frame, kForm); }

void OnTakeoffPageTouch(const EfbClick& click) { OnPerformanceFormTouch(click, kForm); }

}  // namespace k40::deck
