/*
 * Runs and draws the left column that the procedure pages share: a list of procedures or, once one
 * is chosen, that one above its transitions. ShowsTransitions picks the mode for paging, keys and
 * drawing alike, so a key means the row that is drawn beside it. Choices go out through the
 * function pointers and references in ProcedureColumn.
 */
#include "cdu/pages/procedures/procedure_column.h"

#include "cdu/page.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// The chosen procedure itself takes the first line of page 1.
const IndexedRow* TransitionAt(const ProcedureColumn& column, int page, int line) {
  // Page 1 L2 gives transition 1 and page 2 L1 gives transition 5. Page 1 L1 gives 0, which is no
  // row, so the chosen procedure's own key picks nothing.
  return Numbered(column.transition_rows, ListRowAt(page, line) - 1);
}

void DrawProcedures(CduScreen& screen, const ProcedureColumn& column, int page) {
  screen.Label(L1, column.heading);
  if (column.rows.empty()) screen.Data(LeftKey(column.none_line), column.none_text);
  for (int line = 1; line <= kListLines; ++line) {
    const std::string* name = Numbered(column.rows, ListRowAt(page, line));
    if (!name) break;
    screen.Offer(LeftKey(line));
    screen.Data(LeftKey(line), *name);
    if (*name == column.chosen) DrawSelectionMark(screen, LeftKey(line));
  }
}

void DrawChosen(CduScreen& screen, CduKeyCode key, const std::string& name) {
  screen.Data(key, name);
  DrawSelectionMark(screen, key);
}

void DrawTransitions(CduScreen& screen, const ProcedureColumn& column, int page) {
  // The chosen procedure takes a line on page 1 alone, so later pages start their transitions at
  // L1.
  const CduKeyCode top = page == 1 ? L2 : L1;
  if (page == 1) {
    screen.Label(L1, column.heading);
    DrawChosen(screen, L1, column.chosen);
    if (column.transition_rows.empty()) screen.Data(L2, "-NONE-");
  }
  screen.Label(top, "TRANS");
  if (column.transition_selected) {
    if (page == 1) DrawChosen(screen, top, column.chosen_transition);
    return;
  }
  for (int line = RowOf(top); line <= kListLines; ++line) {
    const IndexedRow* transition = TransitionAt(column, page, line);
    if (!transition) break;
    screen.Offer(LeftKey(line));
    screen.Data(LeftKey(line), transition->text);
  }
}

}  // namespace

int ProcedureColumn::PageCount() const {
  // The extra row is the chosen procedure: five transitions need six lines and so a second page.
  return CduPageCount(ShowsTransitions() ? Count(transition_rows) + 1 : Count(rows), kListLines);
}

void RunProcedureKey(const ProcedureColumn& column, CduKeyCode key, int& page) {
  // L6 holds the ERASE or INDEX prompt, not a row.
  if (!IsLeftKey(key) || key == L6) return;
  if (column.ShowsTransitions()) {
    const IndexedRow* transition = TransitionAt(column, page, RowOf(key));
    if (!transition) return;
    // The text lives in transition_rows, which the selection rebuilds, so `transition` must not be
    // used after this call.
    column.select_transition(transition->text);
    column.transition_selected = true;
  } else {
    const std::string* name = Numbered(column.rows, ListRowAt(page, RowOf(key)));
    if (!name) return;
    column.select(*name);
    column.list_state = ProcedureListState::Chosen;
  }
  // Reached only after a choice; a key beside an empty line leaves the page alone.
  page = 1;
}

void DrawProcedureColumn(CduScreen& screen, const ProcedureColumn& column, int page) {
  (column.ShowsTransitions() ? DrawTransitions : DrawProcedures)(screen, column, page);
}

void DrawSelectionMark(CduScreen& screen, CduKeyCode key) {
  // The word follows the state of the whole route, not of the marked item.
  const bool active = route.fms_fpln_active == RouteState::Active;
  screen.Large({IsLeftKey(key) ? 110 : 155, CduDataY(RowOf(key))}, active ? "<ACT>" : "<SEL>");
}

void MoveProcedureFocus(CduScreen& screen) { screen.MoveFocus({.home = L1, .enter = FocusEnter::Press}); }

void DrawProcedureFooter(CduScreen& screen) {
  screen.Dashes({34, 174}, "-------------------------------");
  if (IsRouteModified()) {
    screen.Prompt(L6, "<ERASE", EraseModification);
  } else {
    screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::DepArrIndex>);
  }
  screen.Prompt(R6, "ROUTE>", OpenCduPage<CduPageId::Rte>);
}

}  // namespace k40::deck
