#pragma once

#include <span>

#include "displays/units/checklists/state.h"

namespace k40::deck {

struct ChecklistItem {
  const char* text;
  bool (*is_done)() = nullptr;  // a closed-loop item is ticked by the aircraft, any other by the crew
  int box_height = 18;          // of the frame around the current item
};

struct NormalChecklist {
  const char* title;
  int title_x;
  int left_marker_x;
  int right_marker_x;
  std::span<const ChecklistItem> items;
};

constexpr bool IsNormalChecklist(ChecklistPage page) {
  return page >= ChecklistPage::Preflight && page <= ChecklistPage::Secure;
}

// For the pages Preflight to Secure.
const NormalChecklist& NormalChecklistOf(ChecklistPage page);

}  // namespace k40::deck
