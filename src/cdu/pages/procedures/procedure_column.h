#pragma once

#include <string>
#include <vector>

#include "cdu/route_pages_state.h"
#include "cdu/toolkit/screen.h"
#include "navdata/records.h"

// What DEPARTURES and ARRIVALS share: the left column, the mark beside a choice, and the bottom line.

namespace k40::deck {

inline constexpr int kListLines = 5;

// The row, from 1, that a list of five lines a page has on that line.
constexpr int ListRowAt(int page, int line) { return kListLines * (page - 1) + line; }

// The SIDs or the STARs; once one is chosen, that one over its transitions.
struct ProcedureColumn {
  const char* heading;
  const char* none_text;
  int none_line;
  const std::vector<std::string>& rows;
  const std::vector<IndexedRow>& transition_rows;
  const std::string& chosen;
  const std::string& chosen_transition;
  ProcedureListState& list_state;
  bool& transition_selected;
  void (*select)(const std::string& name);
  void (*select_transition)(const std::string& name);

  bool ShowsTransitions() const { return list_state == ProcedureListState::Chosen; }
  int PageCount() const;
};

// A choice returns `page` to 1.
void RunProcedureKey(const ProcedureColumn& column, CduKeyCode key, int& page);
void DrawProcedureColumn(CduScreen& screen, const ProcedureColumn& column, int page);

// "<ACT>" or "<SEL>" beside the row of that key.
void DrawSelectionMark(CduScreen& screen, CduKeyCode key);

void MoveProcedureFocus(CduScreen& screen);
void DrawProcedureFooter(CduScreen& screen);

}  // namespace k40::deck
