/*
 * Lists the saved panel states page by page and binds each left key to load the one beside it.
 */
#include "cdu/page.h"
#include "core/panel_state.h"
#include "route/plans/stored_files.h"

namespace k40::deck {

void DrawStoredPanelsPage(CduScreen& screen) {
  const std::vector<std::string>& names = stored_files.panel_state_names;
  const int page_count = CduPageCount(Count(names), kCduRows);
  int& page = screen.cdu.stored_panels_page;
  screen.MoveFocus();
  // The page is a reference into the CDU state, so this step must come before the rows are picked
  // from it.
  screen.StepPage(page, page_count);

  screen.Large({105, 25}, "STORED PANELS");
  screen.Small({210, 26}, Format("%2d / %-2d", page, page_count));
  for (int row = 1; row <= kCduRows; ++row) {
    const std::string* listed = Numbered(names, (page - 1) * kCduRows + row);
    if (!listed) break;
    screen.Fitted({35, CduDataY(row)}, CduFileName(*listed));
    // The handler holds its own copy of the name, so it does not depend on the list staying
    // unchanged until the key is pressed.
    screen.OnKey(LeftKey(row), [name = *listed](Cdu&) { PanelStateLoad(true, name); });
    screen.Offer(RightKey(row));
  }
}

}  // namespace k40::deck
