/*
 * Lets the crew choose a STAR on the left and an approach or runway on the right, each with its
 * follow-up choices. The right column has three states: the full list, a chosen approach with its
 * transitions, or a chosen runway. RunRightKey, RightColumnPageCount and the drawing functions
 * must agree on these states, or a key would act on something other than what its line shows. Both
 * columns share one page number, and keys are handled before drawing so that the page shows the
 * new state.
 */
#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/procedures/procedure_column.h"
#include "cdu/pages/procedures/procedure_selection.h"
#include "navdata/airports.h"
#include "route/procedures/selection.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kTransitionsPerPage = kListLines - 1;  // below the chosen approach

const ArrivalAirport& destination = airports.fmc_arrival_airport;

const ProcedureColumn kStars{
    .heading = "STARS",
    .none_text = "- NONE -",
    .none_line = 1,
    .rows = destination.star_rows,
    .transition_rows = destination.star_transition_rows,
    .chosen = selection.fms_star,
    .chosen_transition = selection.fms_star_trans,
    .list_state = arrivals.star_list_state,
    .transition_selected = arrivals.star_trans_selected,
    .select = SelectArrivalStar,
    .select_transition = SelectStarTransition,
};

// Until a choice is made the right column lists the approaches, or "-NONE-", and then the runways.
int ApproachLines() { return std::max(Count(selection.approach_rows), 1); }

int TransitionRowAt(int page, int line) { return kTransitionsPerPage * (page - 1) + line - 1; }

// The most advanced choice is tested first, since each later test relies on the earlier ones
// having failed. A chosen transition or runway needs a single line and so a single page.
int RightColumnPageCount() {
  if (arrivals.approach_trans_selected) return 1;
  if (arrivals.approach_selected) return CduPageCount(Count(destination.approach_transition_rows), kTransitionsPerPage);
  if (arrivals.arr_runway_selected) return 1;
  return CduPageCount(ApproachLines() + Count(destination.runway_rows), kListLines);
}

// The longer column sets the count. On pages beyond its own end the shorter one has no rows left
// to draw.
int ArrivalsPageCount() { return std::max(kStars.PageCount(), RightColumnPageCount()); }

void RunRightKey(int line, int& page) {
  const int row = ListRowAt(page, line);
  if (arrivals.approach_selected) {
    if (line > 1) SelectApproachTransition(TransitionRowAt(page, line));
  } else if (arrivals.arr_runway_selected) {
    // Only the chosen runway is on display, so its row is looked up again and not derived from the
    // line.
    if (line == 1) SelectArrivalRunway(FindSelectedArrivalRow());
  } else if (row <= Count(selection.approach_rows)) {
    SelectApproach(row);
    // The list gives way to the transitions of the approach, which start on page 1.
    page = 1;
  } else {
    // Runways are numbered from 1 after the approach lines. With three approaches, row 5 is runway
    // 2.
    SelectArrivalRunway(row - ApproachLines());
  }
  // A choice can shorten the lists, so the page is pulled back if it no longer exists.
  page = std::min(page, ArrivalsPageCount());
}

void DrawApproach(CduScreen& screen, int line, int row) {
  const ListRow* approach = Numbered(selection.approach_rows, row);
  if (!approach) return;
  // The name ends at 228 and the detail starts at 230, which lines up the gap between them
  // whatever the length of the name.
  screen.canvas.Text(approach->text, {228, CduDataY(line)}, Bold(10), Align::Right);
  screen.Large({230, CduDataY(line)}, approach->detail);
  if (row == selection.fms_appr_row) DrawSelectionMark(screen, RightKey(line));
}

void DrawRunway(CduScreen& screen, int line, const std::string& runway, bool labelled) {
  if (labelled) screen.Label(RightKey(line), "RUNWAYS");
  screen.Offer(RightKey(line));
  screen.Large({220, CduDataY(line)}, runway);
  if (runway == selection.fms_arr_rwy) DrawSelectionMark(screen, RightKey(line));
}

void DrawApproachesAndRunways(CduScreen& screen, int page) {
  // The heading appears only when the top line still belongs to the approaches, including the line
  // that says there are none. Otherwise that line starts with a runway, and DrawRunway puts its
  // own heading there.
  if (ListRowAt(page, 1) <= ApproachLines()) screen.Label(R1, "APPROACHES");
  if (page == 1 && selection.approach_rows.empty()) screen.Data(R1, "-NONE-");
  for (int line = 1; line <= kListLines; ++line) {
    const int row = ListRowAt(page, line);
    const int runway_row = row - ApproachLines();
    if (row <= Count(selection.approach_rows)) {
      screen.Offer(RightKey(line));
      DrawApproach(screen, line, row);
    } else if (const std::string* runway = Numbered(destination.runway_rows, runway_row)) {
      // The heading is repeated at the top of a page on which the runways continue.
      DrawRunway(screen, line, *runway, runway_row == 1 || line == 1);
    } else if (runway_row == 1) {
      screen.Data(RightKey(line), "-NONE -");
    }
  }
}

void DrawTransition(CduScreen& screen, int line, int row) {
  const IndexedRow* transition = Numbered(destination.approach_transition_rows, row);
  if (!transition) return;
  screen.Offer(RightKey(line), !arrivals.approach_trans_selected);
  screen.Data(RightKey(line), transition->text);
  if (row == arrivals.sel_approach_trans_row) DrawSelectionMark(screen, RightKey(line));
}

void DrawChosenApproach(CduScreen& screen, int page) {
  screen.Label(R1, "APPROACHES");
  DrawApproach(screen, 1, selection.fms_appr_row);
  screen.Label(R2, "TRANS");
  if (page == 1 && destination.approach_transition_rows.empty()) screen.Data(R2, "-NONE-");
  if (arrivals.approach_trans_selected) return DrawTransition(screen, 2, arrivals.sel_approach_trans_row);
  for (int line = 2; line <= kListLines; ++line) DrawTransition(screen, line, TransitionRowAt(page, line));
}

void DrawRightColumn(CduScreen& screen, int page) {
  // The approach is tested before the runway, as in RunRightKey, so drawing and keys agree if both
  // flags are set.
  if (arrivals.approach_selected) return DrawChosenApproach(screen, page);
  if (arrivals.arr_runway_selected) return DrawRunway(screen, 1, selection.fms_arr_rwy, true);
  DrawApproachesAndRunways(screen, page);
}

}  // namespace

void DrawArrivalsPage(CduScreen& screen) {
  int& page = screen.cdu.arrivals_page;
  MoveProcedureFocus(screen);
  screen.StepPage(page, ArrivalsPageCount());
  RunProcedureKey(kStars, screen.key, page);
  // R6 lies below the list and is kept out of the row arithmetic.
  if (IsRightKey(screen.key) && screen.key != R6) RunRightKey(RowOf(screen.key), page);

  screen.Large({85, 23}, Format("   %s ARRIVALS", route.route_destination.c_str()));
  // The count is worked out again here because the keys above may have changed it since StepPage.
  screen.Small({225, 23}, Format("%2d/%-2d", page, ArrivalsPageCount()));
  DrawProcedureColumn(screen, kStars, page);
  DrawRightColumn(screen, page);
  DrawProcedureFooter(screen);
}

}  // namespace k40::deck
