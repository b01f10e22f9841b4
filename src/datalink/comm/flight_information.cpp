/*
 * Draws the flight information menu and the ATIS request page and handles their clicks. The choice
 * of page, airport and ATIS kind is kept per side in CommSide, while the network is shared by both
 * sides in comm.atis_source. Opening the request presets kind and airport from the route; a click
 * on Send then starts the uplink for the chosen network.
 */
#include "cdu/state.h"
#include "datalink/comm/pages.h"
#include "datalink/weather/uplinks.h"
#include "interface/own_aircraft.h"
#include "route/state.h"

namespace k40::deck {
namespace {

using enum CommSoftKey;

constexpr CommMenuItem kFlightInfoMenu[] = {
    {0, 0, "DEPARTURE\nCLEARANCE REQ", false, {0, 2}},
    {1, 0, "ATIS REQUEST", true},
    {2, 0, "OCEANIC\nCLEARANCE REQ", false, {0, 2}},
    {0, 1, "PUSHBACK\nREQUEST", false, {0, 2}},
    {1, 1, "TWIP REQUEST", false, {2, 5}},
    {0, 2, "EXPECTED TAXI\nREQUEST"},
};
constexpr DuZone kAtisRequestZone{96, 186, 90, 117};
constexpr DuZone kExitMenuZone{232, 279, 370, 397};
constexpr DuZone kAirportZone{92, 173, 91, 105};

// One network option. The hover zone drives the highlight frame and the click zone the choice;
// they are kept apart because their edges differ slightly.
struct SourceChoice {
  Network network;
  FixedText label;
  int marker_y;
  Rect frame;
  DuZone hover;
  DuZone click;
};

constexpr SourceChoice kSources[] = {
    {Network::Vatsim, {"VATSIM", {222, 95}}, 93, {221, 92, 56, 15}, {219, 276, 92, 105}, {222, 277, 92, 106}},
    {Network::Ivao, {"IVAO", {222, 115}}, 115, {221, 114, 56, 15}, {219, 276, 116, 127}, {222, 277, 115, 128}},
};

// One ATIS kind, with the height of its option; label and highlight are placed relative to that
// height.
struct KindChoice {
  AtisKind kind;
  const char* label;
  int y;
  DuZone click;
};

constexpr KindChoice kKinds[] = {
    {AtisKind::Departure, "DEPARTURE", 123, {10, 88, 122, 135}},
    {AtisKind::Enroute, "ENROUTE", 153, {10, 88, 151, 165}},
    {AtisKind::Arrival, "ARRIVAL", 183, {10, 88, 181, 195}},
};

bool IsRouteLoaded() { return route.stpos != kNoLeg; }

// Replaces the airport along with the kind: the origin for a departure, the destination for an
// arrival. Other kinds, or no route, leave it empty so that no airport of the former kind stays
// behind.
void ChooseKind(CommSide& state, AtisKind kind) {
  state.atis_kind = kind;
  state.atis_airport.clear();
  if (IsRouteLoaded() && kind == AtisKind::Departure) state.atis_airport = route.route_origin;
  if (IsRouteLoaded() && kind == AtisKind::Arrival) state.atis_airport = route.route_destination;
}

// The reverse of ChooseKind: derives the kind from an airport typed in. The origin is tested
// first, so a flight returning to its origin counts as a departure; without a route the answer is
// Enroute.
AtisKind KindOfAirport(const std::string& airport) {
  if (!IsRouteLoaded()) return AtisKind::Enroute;
  if (airport == route.route_origin) return AtisKind::Departure;
  return airport == route.route_destination ? AtisKind::Arrival : AtisKind::Enroute;
}

// With a route loaded, the preset is the origin's departure ATIS on the ground and the
// destination's arrival ATIS otherwise. Without one, no kind is marked and the airport is empty.
void OpenAtisRequest(CommSide& state) {
  state.comm_flt_info_page = FlightInfoPage::AtisRequest;
  if (!IsRouteLoaded()) return ChooseKind(state, AtisKind::None);
  ChooseKind(state, IsOnGround() ? AtisKind::Departure : AtisKind::Arrival);
}

void DrawMenu(CommScreen& screen) {
  screen.Text({91, 65}, "FLIGHT INFORMATION");
  screen.Menu(kFlightInfoMenu);
  DrawMfdButton(screen.canvas, {232, 370, 45, 25}, "EXIT\nMENU");
  screen.HighlightMenu(kFlightInfoMenu);
  screen.Highlight({232, 370, 46, 26}, {232, 279, 369, 397});
}

void DrawAtisRequest(CommScreen& screen) {
  screen.TimeAndTitle({116, 65}, "ATIS REQUEST");
  screen.Text({91, 93}, "AIRPORT");
  screen.EntryBox({141, 93, 30, 12}, screen.state.atis_airport);
  screen.Highlight({91, 91, 85, 18}, {89, 176, 90, 109});
  for (const SourceChoice& source : kSources) {
    screen.Text(source.label.at, source.label.text);
    // The marker shows the shared network, so a change by one side appears on the other side's
    // page as well.
    screen.Option({271, source.marker_y}, comm.atis_source == source.network);
    screen.Highlight(source.frame, source.hover);
  }
  for (const KindChoice& choice : kKinds) {
    screen.Option({16, choice.y}, screen.state.atis_kind == choice.kind);
    screen.Text({26, choice.y + 2}, choice.label);
    screen.Highlight({11, choice.y - 1, 80, 15}, {11, 89, choice.y, choice.y + 14});
  }
  screen.InertOption({16, 213}, "ARRIVAL WITH AUTOMATIC UPDATE");
  screen.InertOption({16, 243}, "TERMINATE AUTOMATIC UPDATE");
  screen.SoftKeys({Send, Reset, Return, Exit});
  screen.HighlightSoftKeys({Send, Reset, Return, Exit});
}

void ClickAtisRequest(DuPoint point, Side side) {
  CommSide& state = comm.sides[side];
  if (kAirportZone.Contains(point)) {
    // Takes the pilot's CDU entry as the airport. The kind is set directly and not through
    // ChooseKind, which would overwrite the airport just entered.
    state.atis_airport = cdus[side].TakeEntry();
    state.atis_kind = KindOfAirport(state.atis_airport);
  }
  for (const SourceChoice& source : kSources) {
    if (source.click.Contains(point)) comm.atis_source = source.network;
  }
  for (const KindChoice& choice : kKinds) {
    if (choice.click.Contains(point)) ChooseKind(state, choice.kind);
  }
  // Of the four soft keys drawn, Send is the one handled in this function.
  if (!kCommSendZone.Contains(point)) return;
  // The uplink is given the side alone, so airport and kind must already be in place when it is
  // called.
  if (comm.atis_source == Network::Vatsim) UplinkVatsimAtis(side);
  if (comm.atis_source == Network::Ivao) UplinkIvaoAtis(side);
}

}  // namespace

void DrawCommFlightInfoPage(CommScreen& screen) {
  if (screen.state.comm_flt_info_page == FlightInfoPage::AtisRequest) return DrawAtisRequest(screen);
  DrawMenu(screen);
}

void ClickCommFlightInfoPage(DuPoint point, Side side) {
  // The first officer's clicks are ignored on the menu and on the request page alike.
  if (side != Side::Capt) return;
  CommSide& state = comm.sides[side];
  if (state.comm_flt_info_page == FlightInfoPage::AtisRequest) return ClickAtisRequest(point, side);
  if (kAtisRequestZone.Contains(point)) OpenAtisRequest(state);
  // Blanks the page area; comm_flt_info_page is left as it is.
  if (kExitMenuZone.Contains(point)) state.comm_page = CommPageId::Blank;
}

}  // namespace k40::deck
