#pragma once

#include <vector>

#include "efb/charts/state.h"
#include "navdata/records.h"

namespace k40::deck {

// Every leg of the procedure, with all its transitions.
std::vector<ChartItem> BuildSidChartItems(const Procedure& sid);
std::vector<ChartItem> BuildStarChartItems(const Procedure& star);
// The transitions and the approach itself, as far as the missed approach point.
std::vector<ChartItem> BuildApproachChartItems(const Procedure& approach);

// The frequencies come from aptcomms.txt. What the airport does not supply stays blank.
ApproachChartHeader BuildApproachChartHeader(const Airport& airport, const Procedure& approach);

}  // namespace k40::deck
