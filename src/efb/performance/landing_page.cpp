// PERFORMANCE - LANDING.
#include "cdu/performance_state.h"
#include "common/flight_data.h"
#include "core/state.h"
#include "efb/flight.h"
#include "efb/pages.h"
#include "efb/performance/computation/landing.h"
#include "efb/performance/computation/landing_weight.h"
#include "efb/performance/entries.h"
#include "efb/performance/form.h"
#include "navdata/nearest.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// Binds to the global, whose address is a constant, so the constexpr tables below can hold
// references to its members. They therefore show current values without being rebuilt.
constexpr EfbLanding& landing = efb_landing;

// clang-format off
constexpr EfbOptionBox kOptions[] = {
    {"ARPT", {100, 25}, {101, 165, 24, 48}, EfbPopup::None,
     landing.efb_ldg_airport, "ARPT SEARCH", {105, 35}, 11, 102},
    {"RWY", {100, 55}, {101, 167, 55, 77}, EfbPopup::Runway,
     landing.efb_ldg_runway, "RUNWAYS", {105, 65}},
    {"COND", {100, 85}, {102, 165, 86, 110}, EfbPopup::LandingCondition,
     landing.efb_ldg_condition, "CONDITION", {105, 95}},
    {"CAT", {175, 25}, {172, 242, 25, 49}, EfbPopup::ApproachCategory,
     landing.efb_ldg_approach_cat, "CAT CONFIG", {175, 33}},
    {"FLAP", {175, 55}, {172, 242, 55, 79}, EfbPopup::LandingFlaps,
     landing.efb_ldg_flaps, "FLAP CONFIG", {180, 65}, 11, 175, 10},
    {"A/I", {175, 85}, {172, 242, 85, 109}, EfbPopup::AntiIce,
     landing.efb_ldg_anti_ice, "A/I CONFIG", {175, 95}},
    {"REV", {175, 115}, {172, 242, 116, 139}, EfbPopup::Reversers,
     landing.efb_ldg_reversers, "REV CONFIG", {175, 125}, 10},
    {"SPOIL", {175, 145}, {172, 242, 146, 169}, EfbPopup::Spoilers,
     landing.efb_ldg_spoilers, "SPOIL CONFIG", {175, 155}, 10},
    {"BRKS", {175, 175}, {172, 242, 176, 199}, EfbPopup::Brakes,
     landing.efb_ldg_brakes, "BRAKES", {175, 185}, 10},
};

// Zero speed stands for no wind: the box stays blank and no components are shown.
bool HasWind() { return landing.efb_ldg_wind_speed > 0; }

// ENTER runs through next from wind to OAT, QNH, weight and VREF ADD, after which nothing is
// selected. QNH is blank until it is above zero, while an OAT of 0 is a real temperature and is
// shown.
constexpr EfbEntryBox kFields[] = {
    {EfbField::Wind, EfbField::Oat, "WIND", {70, 155}, {100, 145, 65, 15}, {102, 166, 145, 160},
     [] { return HasWind() ? EfbWindText(landing.efb_ldg_wind_dir, landing.efb_ldg_wind_speed) : ""; }},
    {EfbField::Oat, EfbField::Qnh, "OAT", {70, 185}, {100, 175, 65, 15}, {102, 166, 176, 191},
     [] { return Format("%d", Round(landing.efb_ldg_oat)); }},
    {EfbField::Qnh, EfbField::LandingWeight, "QNH", {70, 215}, {100, 205, 65, 15}, {102, 166, 206, 221},
     [] { return landing.efb_ldg_qnh > 0 ? Format("%.0f", landing.efb_ldg_qnh) : ""; }},
    {EfbField::LandingWeight, EfbField::VrefAdd, "Landing Weight:", {68, 247}, {138, 244, 65, 15}, {140, 205, 246, 259},
     [] { return EfbWeightText(landing.efb_ldg_weight); }},
    {EfbField::VrefAdd, EfbField::None, "VREF ADD", {208, 249}, {248, 245, 20, 15}, {250, 270, 246, 259},
     [] { return Format("%d", landing.efb_ldg_vref_add); }},
};
// clang-format on

void CopyFmcData() {
  const std::string destination = EfbRouteDestination();
  if (destination.empty()) return;
  CopyRouteToEfbLanding(destination);
  nearest.airport_matches.clear();
  // A flap setting above zero is written after the route copy and so wins over it; at zero the
  // flaps stay as that copy left them.
  if (approach_ref.ldg_flaps > 0) landing.efb_ldg_flaps = std::to_string(approach_ref.ldg_flaps);
}

void CopyFmcDataAndConditions() {
  // CopyFmcData makes the same check but can end only itself. Without it here, QNH, weight and
  // wind would be overwritten although there is no destination.
  if (EfbRouteDestination().empty()) return;
  CopyFmcData();
  landing.efb_ldg_qnh = flight.baro_setting_mb;
  landing.efb_ldg_weight = EstimateLandingWeight();
  landing.efb_ldg_wind_dir = MagneticWindDirection();
  landing.efb_ldg_wind_speed = flight.wind_speed;
}

// While the wind is being edited it counts as absent, so the components disappear and the
// distances are worked out as for no wind until the field is left.
bool IsWindInUse() { return HasWind() && efb.efb_entry_field != EfbField::Wind; }

RunwayWind LandingWind() {
  if (!IsWindInUse()) return {};
  return WindOnRunway(landing.efb_ldg_wind_dir, landing.efb_ldg_wind_speed, landing.efb_ldg_runway_course);
}

// Decides only the colour of the crosswind: 30 kt is red on the Dash10 and white on the other
// variants.
double CrosswindLimitKt() {
  switch (AircraftVariant()) {
    case Variant::Dash8: return 33;
    case Variant::Dash10: return 26;
    default: return 35;
  }
}

// Supplies the four side buttons that the shared form leaves to the page, and the figures derived
// from OAT and wind.
void DrawOwnItems(const EfbFrame& frame) {
  DrawEfbSideButton(frame, EfbPage::Landing, EfbKey::L2, "ADD\nARPT", true);
  DrawEfbSideButton(frame, EfbPage::Landing, EfbKey::L6, "SHOW\nTAKEOFF", true);
  DrawEfbSideButton(frame, EfbPage::Landing, EfbKey::L7, "COPY\nFMC DATA", true);
  DrawEfbSideButton(frame, EfbPage::Landing, EfbKey::R5, "18R\n30 C", true);
  DrawFahrenheit(frame, landing.efb_ldg_oat);
  if (IsWindInUse()) DrawRunwayWind(frame, LandingWind(), CrosswindLimitKt());
}

void DrawDistances(const EfbFrame& frame) {
  // The distances are computed at each drawing from the wind in use now, not kept from the last
  // calculation, so a changed wind moves them without another CALC.
  const double headwind = LandingWind().headwind;
  int y = 330;
  for (const LandingBraking& braking : kLandingBrakings) {
    const double feet = ComputeLandingDistance(landing, headwind, braking);
    // Amber means longer than the distance available: with 6400 ft available, 6500 is amber and
    // 6400 still white.
    const Color color = feet > landing.efb_ldg_lda ? EfbAmber() : EfbWhite();
    frame.Text(braking.name, {158, y}, kEfbSmallText, color);
    frame.Text(Format("%.0f", feet), {208, y}, kEfbSmallText, color);
    frame.Text("FT", {233, y}, kEfbSmallText, color);
    y += 15;
  }
}

void DrawResults(const EfbFrame& frame) {
  frame.Text("Enroute Landing Data for " + EfbWeightText(landing.efb_ldg_weight), {68, 289}, kEfbSmallText);
  frame.Text(Format("Vref%s+%d:", landing.efb_ldg_flaps.c_str(), landing.efb_ldg_vref_add), {168, 304}, kEfbSmallText);
  // The addition is made here and efb_ldg_vref stays as it is: 145 with 5 shows 150, and a new
  // addition needs no recalculation.
  frame.Text(Format("%.0f", landing.efb_ldg_vref + landing.efb_ldg_vref_add), {213, 302});
  frame.Text("KT", {228, 302});
  frame.Text("Operational Landing Distance:", {116, 315}, kEfbSmallText);
  DrawDistances(frame);
  frame.Text("Landing Distance Available:", {78, 425}, kEfbSmallText);
  frame.Text(Format("%.0f", landing.efb_ldg_lda), {198, 425}, kEfbSmallText);
  frame.Text("FT", {223, 425}, kEfbSmallText);
}

// The airport and the calculated flag are references, so the form follows the page's state
// although it is constexpr. The bezel key copies the route and flaps, while a touch adds QNH,
// weight and wind.
constexpr PerformanceForm kForm{.page = EfbPage::Landing,
                                .title = "PERFORMANCE - LANDING",
                                .airport = landing.efb_ldg_airport,
                                .calculated = landing.efb_ldg_calculated,
                                .options = kOptions,
                                .fields = kFields,
                                .commit_entry = ParseEfbLandingEntry,
                                .copy_by_key = CopyFmcData,
                                .copy_by_touch = CopyFmcDataAndConditions,
                                .has_all_inputs = HasAllLandingInputs,
                                .calculate = ComputeLandingPerformance,
                                .draw_own_items = DrawOwnItems,
                                .draw_results = DrawResults};

}  // namespace

void DrawEfbLandingPage(const EfbFrame& frame) { DrawPerformanceForm(frame, kForm); }

void OnLandingPageTouch(const EfbClick& click) { OnPerformanceFormTouch(click, kForm); }

}  // namespace k40::deck
