#pragma once

#include <array>

namespace k40::deck {

enum class ChecklistPage {
  Menu = 0,  // the menu bar alone
  Preflight = 1,
  BeforeStart = 2,
  BeforeTaxi = 3,
  BeforeTakeoff = 4,
  AfterTakeoff = 5,
  Descent = 6,
  Approach = 7,
  Landing = 8,
  Shutdown = 9,
  Secure = 10,
  NormalMenu = 11,
  Resets = 12,
  NonNormalMenu = 13,
};

enum class ChecklistItemState { Open = 0, Done = 1, Overridden = 2 };

inline constexpr int kNormalChecklistCount = 10;
inline constexpr int kChecklistItemSlots = 12;

struct ChecklistProgress {
  std::array<ChecklistItemState, kChecklistItemSlots> chkl_items{};  // item n is entry n; entry 0 is no item
  int chkl_current = 1;
  bool chkl_complete = false;

  bool IsClosed(int item) const { return chkl_items.at(item) != ChecklistItemState::Open; }
};

// One state for the whole aircraft: every unit that shows CHKL shows the same page.
struct Checklists {
  ChecklistPage next_normal_checklist = ChecklistPage::Preflight;  // the page shown
  std::array<ChecklistProgress, kNormalChecklistCount> normal;

  // For the pages Preflight to Secure: `checklists[ChecklistPage::BeforeTaxi].IsClosed(1)`.
  ChecklistProgress& operator[](ChecklistPage page) { return normal.at(static_cast<int>(page) - 1); }
};
inline Checklists checklists;

}  // namespace k40::deck
