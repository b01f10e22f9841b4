#pragma once

#include "support/canvas.h"

namespace k40::deck {

enum class MapSymbolKind {
  LobedHexagon,
  Hexagon,
  Triangle,
  WideLobedHexagon,
  Star,
  TrafficDiamond,
  TrafficCircle,
  TrafficSquare,
};

// A kind that does not come in the colour asked for is drawn in its own.
enum class SymbolColor { White, Cyan, Green, Magenta };

enum class TrafficTrend { Level, Climbing, Descending };

// `at` is the symbol's top. Symbols never dim.
void DrawMapSymbol(Canvas& canvas, MapSymbolKind kind, SymbolColor color, Point at,
                   TrafficTrend trend = TrafficTrend::Level);

}  // namespace k40::deck
