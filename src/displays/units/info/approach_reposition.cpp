// APP CONFIG: puts the aircraft at the start of an approach, for training.

#include "cdu/state.h"
#include "common/sim_requests.h"
#include "displays/units/info/pages.h"
#include "efb/charts.h"
#include "interface/own_aircraft.h"
#include "navdata/airports.h"
#include "platform/key_events.h"
#include "route/procedures/reposition.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kApproachSpeedKt = 210;
constexpr double kMainTankGal = 2200;
constexpr double kCenterTankGal = 2;

// A reference to the shared state, so assigning to it changes what the route code sees as well.
ApproachReposition& choice = approach_reposition;
bool create_new_flight_plan = false;
// The constant serves only to make the call run during static initialisation.
[[maybe_unused]] const bool kept = start_values.Keep(create_new_flight_plan);

// Zones are written left, right, top, bottom, while the rectangles in the drawing calls are left,
// top, width, height.
constexpr DuZone kDestZone{240, 282, 65, 77};
constexpr DuZone kNewPlanZone{81, 241, 379, 393};
constexpr InfoButton kSendButton{"SEND", {1, 405, 30, 12}, {1, 34, 403, 418}, {1, 32, 403, 418}};

// A list in columns of four. Its cells count from 1.
struct ChoiceGrid {
  static constexpr int kRows = 4;
  static constexpr int kRowHeight = 15;

  int top;
  int column_pitch;
  int cell_width;
  int columns;  // as many as fit the half

  // Entries beyond the last column are neither drawn nor clickable: the runway grid with 5 columns
  // stops at 20.
  int Cells(int count) const { return std::min(count, columns * kRows); }

  // Cells fill downwards, then to the right. In the runway grid number 6 is the second cell of the
  // second column: left 61, right 102, top 115, bottom 129. The bottom stops one short of the next
  // row, so rows do not overlap.
  DuZone Zone(int number) const {
    const int left = 1 + column_pitch * ((number - 1) / kRows);
    const int y = top + kRowHeight * ((number - 1) % kRows);
    return {left, left + cell_width, y, y + kRowHeight - 1};
  }

  // 0 where there is no cell.
  int NumberAt(DuPoint point, int count) const {
    for (int number = 1; number <= Cells(count); ++number) {
      if (Zone(number).Contains(point)) return number;
    }
    return 0;
  }
};

constexpr ChoiceGrid kRunwayGrid{100, 60, 41, 5};
constexpr ChoiceGrid kApproachGrid{183, 80, 71, 3};
constexpr ChoiceGrid kTransitionGrid{263, 80, 51, 4};

template <typename Row, typename TextOf>
void DrawGrid(Canvas& canvas, DuWindow window, const ChoiceGrid& grid, const std::vector<Row>& rows, int selected,
              TextOf text_of) {
  // The choices are stored with the same count from 1, hence the subtraction when a row is read.
  for (int number = 1; number <= grid.Cells(Count(rows)); ++number) {
    const DuZone zone = grid.Zone(number);
    DrawBevelButton(canvas, {zone.left + 5, zone.top + 2}, BevelSelectedIf(number == selected));
    canvas.Text(text_of(rows[number - 1]), {zone.left + 10, zone.top + 3}, InfoText());
    DrawCursorFrame(canvas, window, zone, {zone.left, zone.top, grid.cell_width, 16});
  }
}

void DrawAirportLine(Canvas& canvas, DuWindow window) {
  canvas.Text("AIRPORT", {76, 70}, InfoText());
  DrawMfdLabelBox(canvas, {126, 67, 30, 12}, choice.reposition_icao, LabelBoxText::Entry);
  DrawBevelButton(canvas, {276, 67}, BevelState::Unselected);
  canvas.Text("DEST", {241, 69}, InfoText(HasActiveRoute() ? White() : Cyan()));
  if (HasActiveRoute()) DrawCursorFrame(canvas, window, kDestZone, {241, 66, 40, 16});
}

void DrawChoices(Canvas& canvas, DuWindow window) {
  DrawGrid(canvas, window, kRunwayGrid, airports.reposition_airport.runways, choice.reposition_rwy_idx,
           [](const RunwayRecord& runway) { return runway.designator; });

  DrawInfoSeparator(canvas, 167);
  canvas.Text("APPROACH", {118, 170}, InfoText());
  DrawGrid(canvas, window, kApproachGrid, choice.reposition_approach_rows, choice.reposition_appr_row,
           [](const ListRow& approach) { return approach.text + " " + approach.detail; });

  DrawInfoSeparator(canvas, 247);
  canvas.Text("(IAF/IF)", {121, 250}, InfoText());
  DrawGrid(canvas, window, kTransitionGrid, choice.reposition_points, choice.reposition_point_row,
           [](const RepositionPoint& start) { return start.name; });
}

void DrawNewPlanOption(Canvas& canvas, DuWindow window) {
  const ListRow* approach = Numbered(choice.reposition_approach_rows, choice.reposition_appr_row);
  // The option is offered only with a start point to fly from and an approach other than the
  // visual one. The pointer is tested before its text is read, since the list may have no such
  // row.
  const bool available = !choice.reposition_points.empty() && approach && approach->text != "VIS";
  DrawBevelButton(canvas, {86, 382}, BevelSelectedIf(create_new_flight_plan));
  canvas.Text("Create New Flight Plan", {96, 383}, InfoText(available ? White() : Cyan()));
  if (available) DrawCursorFrame(canvas, window, kNewPlanZone, {80, 380, 160, 16});
}

// The list builders take no arguments, so the new choice must be stored before they run. The
// transitions come after the approaches, and the start point goes back to 1 because the old number
// belonged to another list.
void Select(int runway, int approach) {
  choice.reposition_rwy_idx = runway;
  choice.reposition_appr_row = approach;
  choice.reposition_point_row = 1;
  BuildRepositionApproachList();
  BuildRepositionTransitionList();
}

bool LoadAirport(const std::string& icao) {
  if (!LoadApproachAirportReposition(icao)) {
    // A failed load empties the whole page, including the airport shown before, so no runway or
    // approach of the old airport stays selected.
    choice = {};
    return false;
  }
  choice.reposition_icao = icao;
  Select(1, 1);
  return true;
}

// Takes the active route's destination first, then that of the modified route, and last the
// airport already on the page.
std::string DestinationIdent() {
  if (!route.route_destination.empty() && route.route_destination != kNotSelected) return route.route_destination;
  return route.modified_destination.empty() ? choice.reposition_icao : route.modified_destination;
}

void ClickChoices(DuPoint point) {
  // All three grids are tested before anything changes, because Select rebuilds the lists and the
  // click belongs to the lists as they were drawn. The grids lie one below the other, so at most
  // one number is not 0.
  const int runway = kRunwayGrid.NumberAt(point, Count(airports.reposition_airport.runways));
  const int approach = kApproachGrid.NumberAt(point, Count(choice.reposition_approach_rows));
  const int transition = kTransitionGrid.NumberAt(point, Count(choice.reposition_points));
  // A click on the runway already chosen does nothing, which keeps the approach and start point
  // picked under it. A new runway starts again at approach 1.
  if (runway != 0 && runway != choice.reposition_rwy_idx) {
    Select(runway, 1);
    ReloadEfbArrivalCharts();
  } else if (approach != 0 && approach != choice.reposition_appr_row) {
    Select(choice.reposition_rwy_idx, approach);
    ReloadEfbArrivalCharts();
  } else if (transition != 0) {
    choice.reposition_point_row = transition;
  }
}

// Takes the point by value, since the caller's pointer leads into a list in the shared state that
// could change during the steps below.
void Reposition(const RepositionPoint start) {
  const bool has_instrument_approach = Count(choice.reposition_approach_rows) > 1;
  // The exchange stands first so that the option is cleared even when no route is built; it holds
  // for one reposition only.
  if (std::exchange(create_new_flight_plan, false) && has_instrument_approach) BuildRepositionRoute();

  SendKeyEvent(KeyEvent::BeforeJump);
  // A point without a frequency leaves the ILS tuning as it is.
  if (start.nav_freq > 0) {
    ils_tuning.ilsfreq = start.nav_freq;
    SendKeyEvent(KeyEvent::TuneNav1, static_cast<int>(RebaseDigits(start.nav_freq, 10, 16)));
  }
  // Speed and fuel are the same for every start point, whatever the aircraft had before.
  RequestReposition({start.pos, start.alt, start.course, kApproachSpeedKt, kMainTankGal, kCenterTankGal});
}

}  // namespace

void DrawApproachRepositionPage(Canvas& canvas, DuWindow window) {
  canvas.Text("APPROACH REPOSITION", {84, 47}, InfoText());
  DrawAirportLine(canvas, window);
  DrawInfoSeparator(canvas, 87);
  canvas.Text("RUNWAY", {126, 89}, InfoText());
  if (!airports.reposition_airport.icao.empty()) DrawChoices(canvas, window);
  DrawNewPlanOption(canvas, window);
  DrawInfoScratchpad(canvas, window, 175);
  // The buttons follow the scratchpad, whose grey panel fills the bottom strip and would otherwise
  // cover SEND.
  DrawInfoButton(canvas, window, kSendButton, {.compact = true});
  DrawInfoButton(canvas, window, kRepositionButton);
}

void OnApproachRepositionClick(DuPoint point, DuWindow window) {
  ClickChoices(point);
  if (kDestZone.Contains(point)) LoadAirport(DestinationIdent());
  if (kNewPlanZone.Contains(point)) create_new_flight_plan = !create_new_flight_plan;
  // The order of the test matters: the entry is taken from this side's CDU only when SEND was hit,
  // and the charts reload only after the airport has loaded.
  if (kSendButton.click.Contains(point) && LoadAirport(cdus[window.PilotSide()].TakeEntry())) ReloadEfbArrivalCharts();
  if (!kRepositionButton.click.Contains(point)) return;
  // Without a start point in the list the button has no effect.
  if (const RepositionPoint* start = Numbered(choice.reposition_points, choice.reposition_point_row))
    Reposition(*start);
}

}  // namespace k40::deck
