// TERMINAL CHARTS, where the crew names the two chart airports.
#include <utility>

#include "efb/charts/selection.h"
#include "efb/flight.h"
#include "efb/pages.h"
#include "efb/performance/letter_pad.h"

namespace k40::deck {
namespace {

// One airport entry box. The references point straight into the shared efb record, so the table
// can be constexpr while EndEdit and ToggleEdit still write the airport and its edit flag through
// it.
struct AirportBox {
  const char* caption;
  int caption_x;
  Rect box;
  TouchBand band;
  EfbKey key;
  std::string& ident;
  bool& is_edited;
};
constexpr AirportBox kAirportBoxes[] = {
    {"ORIGIN", 10, {10, 48, 155, 15}, {11, 167, 46, 62}, EfbKey::L1, efb.efb_chart_origin, efb.efb_origin_edit},
    {"DESTINATION",
     275,
     {180, 48, 155, 15},
     {182, 338, 46, 62},
     EfbKey::R1,
     efb.efb_chart_destination,
     efb.efb_destination_edit},
};

constexpr TouchBand kUseFmsAirportsBand{278, 338, 92, 122};
constexpr TouchBand kCompleteBand{278, 338, 197, 227};

// Looks at the stored airports, not at text still being typed, so COMPLETE lights up once the
// first entry has been taken over.
bool HasChartAirport() { return !efb.efb_chart_origin.empty() || !efb.efb_chart_destination.empty(); }

// An empty entry leaves the airport as it was.
void EndEdit() {
  for (const AirportBox& airport : kAirportBoxes) {
    // The exchange empties the shared entry as it is stored, so the same text cannot also land in
    // the other box.
    if (airport.is_edited && !efb.efb_entry.empty()) airport.ident = std::exchange(efb.efb_entry, "");
    airport.is_edited = false;
  }
}

void ToggleEdit(const AirportBox& airport) {
  // The old flag has to be read before EndEdit clears it; otherwise a second press on an open box
  // would open it again instead of closing it. Ending both edits first also means that opening one
  // box closes the other and stores its text.
  const bool was_edited = airport.is_edited;
  EndEdit();
  airport.is_edited = !was_edited;
}

void Complete() {
  // Takes over text still being typed, so an airport counts without a separate press to close its
  // box. With "KSEA" typed into an open origin box, the origin is stored first and the departure
  // list then opens.
  if (!efb.efb_entry.empty()) EndEdit();
  // The departure list has precedence; the arrival list opens when just the destination is named.
  // With neither, the page stays.
  if (HasChartAirport())
    OpenChartList(efb.efb_chart_origin.empty() ? ChartListKind::Arrival : ChartListKind::Departure);
}

void ActOnKey(EfbKey key) {
  for (const AirportBox& airport : kAirportBoxes) {
    if (key == airport.key) ToggleEdit(airport);
  }
  // Does the same as the flight button of the main menu.
  if (key == EfbKey::R2) InitializeEfbFlight();
  if (key == EfbKey::R4) Complete();
}

void DrawButtons(const EfbFrame& frame) {
  constexpr Rect kUseFmsAirports{275, 93, 60, 30};
  if (EfbHasRoute()) {
    frame.Button(kUseFmsAirports, "USE ARPTS\nFROM FMS", {280, 97});
    frame.TouchOutline(kUseFmsAirports, kUseFmsAirportsBand);
  } else {
    frame.InactiveButton(kUseFmsAirports, "USE ARPTS\nFROM FMS", {280, 97}, 2);
  }
  frame.InactiveButton({5, 146, 60, 30}, "SEARCH\nIDENT", {10, 150});
  frame.InactiveButton({275, 146, 60, 30}, "SHOW\nALTS", {305, 150});
  frame.InactiveButton({5, 198, 60, 30}, "SEARCH\nALL", {10, 202});

  constexpr Rect kComplete{275, 198, 60, 30};
  if (!HasChartAirport()) return frame.InactiveButton(kComplete, "COMPLETE", {285, 208});
  frame.Button(kComplete, "COMPLETE", {285, 208});
  frame.TouchOutline(kComplete, kCompleteBand);
}

}  // namespace

void DrawEfbTerminalChartsPage(const EfbFrame& frame) {
  TakeEfbRedirect(EfbPage::MainMenu);
  // Keys come before the drawing, so the boxes below already show the edit state that this frame's
  // key has brought about.
  ActOnKey(frame.key);

  frame.Text("TERMINAL CHARTS", {124, 0});
  frame.Text("ROUTE SETUP", {130, 20}, 14);
  for (const AirportBox& airport : kAirportBoxes) {
    frame.TextBox(airport.box, airport.is_edited);
    frame.TouchOutline(airport.box, airport.band, 1);
    frame.Text(airport.caption, {airport.caption_x, 35});
    // An open box shows the text being typed, and the stored airport returns if the edit ends with
    // nothing entered.
    frame.Text(airport.is_edited ? efb.efb_entry : airport.ident, {airport.box.x, 50});
  }
  DrawButtons(frame);
  // The pad comes last so that it lies over the rest of the page. Its touches are likewise passed
  // on only while it is shown.
  if (efb.efb_keyboard_shown) DrawEfbLetterPad(frame);
}

void OnTerminalChartsTouch(const EfbClick& click) {
  for (const AirportBox& airport : kAirportBoxes) {
    if (click.In(airport.band)) RaiseEfbKey(click.side, airport.key);
  }
  if (click.In(kUseFmsAirportsBand)) RaiseEfbKey(click.side, EfbKey::R2);
  if (click.In(kCompleteBand)) RaiseEfbKey(click.side, EfbKey::R4);
  if (efb.efb_keyboard_shown) OnEfbKeyboardTouch(click);
}

}  // namespace k40::deck
