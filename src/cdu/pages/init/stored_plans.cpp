/*
 * Lists the stored flight plans page by page; a left key loads its plan and, if that succeeds,
 * moves the CDU to the route page.
 */
#include "cdu/page.h"
#include "fmc/plan_file.h"
#include "route/plans/stored_files.h"

namespace k40::deck {
namespace {

void LoadPlan(Cdu& cdu, const std::string& name) {
  // On failure the message carries the reason, and the page and focus stay put so that another
  // plan can be picked.
  if (const PlanOutcome load = LoadFlightPlanFile(name); !load.done) {
    return PostFmcMessage(cdu.side, Message::PlanNotLoaded, load.Told(name));
  }
  cdu.focus_key = CduKeyCode::None;
  cdu.rte_page = 1;
  cdu.fms_page = CduPageId::Rte;
}

}  // namespace

void DrawStoredPlansPage(CduScreen& screen) {
  const std::vector<std::string>& names = stored_files.stored_plan_names;
  const int page_count = CduPageCount(Count(names), kCduRows);
  int& page = screen.cdu.stored_plans_page;
  screen.MoveFocus({.enter = FocusEnter::PressAndStay});
  screen.StepPage(page, page_count);

  screen.Large({96, 25}, "STORED FLIGHT PLANS");
  screen.PageNumber(page, page_count, {215, 27});
  for (int row = 1; row <= kCduRows; ++row) {
    // Numbered counts from 1: row 1 of page 2 is entry kCduRows + 1.
    const std::string* listed = Numbered(names, (page - 1) * kCduRows + row);
    if (!listed) break;
    screen.Fitted({34, CduDataY(row)}, "< " + CduFileName(*listed));
    screen.OnKey(LeftKey(row), [name = *listed](Cdu& cdu) { LoadPlan(cdu, name); });
  }
}

}  // namespace k40::deck
