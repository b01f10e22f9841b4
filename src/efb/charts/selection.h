#pragma once

#include "efb/state.h"

namespace k40::deck {

// Loads the two chart airports, lists their charts and shows the first page of that list.
void OpenChartList(ChartListKind kind);

// Opens an entry, counted from 0, of the list that is shown. There may be no such entry.
void OpenSelectedChart(int index);

}  // namespace k40::deck
