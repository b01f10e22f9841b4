#pragma once

// The chosen procedures, expanded for the chosen runway and transition, in flying order.

#include <string>
#include <vector>

#include "navdata/records.h"
#include "route/procedures/chart_item.h"
#include "route/state.h"

namespace k40::deck {

struct ProcedureItems {
  std::string sid_item_rwy = kNotSelected;
  std::string sid_item_trans = kNotSelected;
  std::string star_item_trans = kNotSelected;

  std::vector<ChartItem> sid_items;
  std::vector<ChartItem> star_items;  // built by BuildStarItems, route/procedures/insertion.h
  std::vector<ChartItem> approach_items;
};
inline ProcedureItems procedure_items;

// The leg's fix, altitude text, turn and geometry. Role, label and the other texts are left to the caller.
ChartItem ChartItemFromLeg(const ProcedureLeg& leg);

void BuildSidPreviewItems();

// Also finds pending_appr_freq.
void BuildApproachPreviewItems();

}  // namespace k40::deck
