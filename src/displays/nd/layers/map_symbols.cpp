#include "displays/nd/layers/map_symbols.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawMapSymbol(Canvas& canvas, MapSymbolKind kind, SymbolColor color, Point at, TrafficTrend trend) {
  // PENDING
}

}  // namespace k40::deck
