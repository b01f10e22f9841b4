// PERFORMANCE - ARPT SEARCH, which chooses the airport of the page that opened it.
#include <algorithm>

#include "efb/pages.h"
#include "efb/performance/letter_pad.h"
#include "navdata/airports.h"
#include "navdata/nearest.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// One band for each visible result, so this array also sets how many are shown.
constexpr TouchBand kResultBands[] = {
    {76, 331, 33, 61}, {76, 331, 63, 91}, {76, 331, 95, 122}, {76, 331, 125, 152}, {76, 331, 155, 183}};

// Serves both CANCEL, which does no more than this, and the clean-up after a choice.
void ClearSearch() {
  nearest.airport_matches.clear();
  efb.efb_entry.clear();
}

struct SearchButton {
  const char* label;
  Rect box;
  Point label_at;
  TouchBand band;
  // Runs at the touch, so the searches read efb_entry as it stands then, not as it was when the
  // table was built.
  void (*act)();
};
constexpr SearchButton kButtons[] = {
    {"SEARCH\nIDENT", {5, 146, 60, 30}, {10, 150}, {5, 66, 145, 175}, [] { MatchAirportIdent(efb.efb_entry); }},
    {"SEARCH\nALL", {5, 198, 60, 30}, {10, 202}, {5, 66, 199, 229}, [] { SearchAirports(efb.efb_entry); }},
    {"CANCEL", {275, 198, 60, 30}, {285, 208}, {279, 338, 199, 229}, ClearSearch},
};

// Drawing and touch share this limit, so neither indexes past the matches or the bands: 8 matches
// give 5 rows, 2 give 2.
int ResultCount() { return std::min(Count(nearest.airport_matches), Count(kResultBands)); }

// Clears the inputs and speeds listed here and marks the results as not calculated; fields not
// named, such as efb_to_cg, keep their values.
void StartTakeoffAt(const std::string& ident) {
  EfbTakeoff& takeoff = efb_takeoff;
  takeoff.efb_to_airport = ident;
  takeoff.efb_to_runway = takeoff.efb_to_thrust_rating = takeoff.efb_to_flaps = takeoff.efb_to_condition = "";
  takeoff.efb_to_wind_dir = takeoff.efb_to_wind_speed = 0;
  takeoff.efb_to_oat = takeoff.efb_to_qnh = takeoff.efb_to_weight = 0;
  takeoff.efb_to_v1 = takeoff.efb_to_vr = takeoff.efb_to_v2 = 0;
  takeoff.efb_to_calculated = false;
  LoadPerformanceRunways(PerformanceRunways::Takeoff, ident);
  efb.efb_page = EfbPage::Takeoff;
}

void StartLandingAt(const std::string& ident) {
  // The reset wipes the whole record, so it has to come before the airport is set.
  efb_landing = {};
  efb_landing.efb_ldg_airport = ident;
  LoadPerformanceRunways(PerformanceRunways::Landing, ident);
  efb.efb_page = EfbPage::Landing;
}

void Choose(const NavFix& airport) {
  // Every return page but Landing starts a takeoff. The ident is used before ClearSearch empties
  // the list through which the airport was reached.
  efb.efb_return_page == EfbPage::Landing ? StartLandingAt(airport.ident) : StartTakeoffAt(airport.ident);
  ClearSearch();
  efb.efb_keyboard_shown = false;
}

}  // namespace

void DrawArptSearchPage(const EfbFrame& frame) {
  TakeEfbRedirect(efb.efb_return_page);
  frame.Text("PERFORMANCE - ARPT SEARCH", {115, 0});
  frame.canvas.Rectangle({70, 30, 266, 160}, EfbCyan());
  for (int row = 0; row < ResultCount(); ++row) {
    const NavFix& airport = *nearest.airport_matches[row];
    const Rect box{74, 34 + 30 * row, 255, 28};
    frame.Button(box, airport.ident + ", " + airport.name, {75, box.y + 15});
    frame.TouchOutline(box, kResultBands[row]);
  }
  for (const SearchButton& button : kButtons) {
    frame.Button(button.box, button.label, button.label_at);
    frame.TouchOutline(button.box, button.band);
  }
  frame.TextBox({70, 198, 200, 20}, false);
  frame.Text(efb.efb_entry, {70, 203});
  if (efb.efb_keyboard_shown) DrawEfbLetterPad(frame);
}

void OnArptSearchTouch(const EfbClick& click) {
  for (int row = 0; row < ResultCount(); ++row) {
    // Returning here keeps the touch from also reaching a button or the pad once the page has
    // changed.
    if (click.In(kResultBands[row])) return Choose(*nearest.airport_matches[row]);
  }
  for (const SearchButton& button : kButtons) {
    // There is no return here: with the pad shown, the same touch goes on to it.
    if (click.In(button.band)) button.act();
  }
  if (efb.efb_keyboard_shown) OnEfbKeyboardTouch(click);
}

}  // namespace k40::deck
