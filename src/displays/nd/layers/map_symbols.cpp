/*
 * Draws the small fixed shapes that mark points and traffic on the map. DrawMapSymbol saves the
 * canvas, moves its origin to the given point and strokes or fills one outline laid out around
 * that origin, with y growing downward. The colour asked for is only a request, which each case
 * settles for its own kind. Traffic kinds also get an arrow to their right when they climb or
 * descend.
 */
#include "displays/nd/layers/map_symbols.h"

#include "displays/palette.h"

namespace k40::deck {
namespace {

using namespace nominal;

constexpr Color kFixGrey{192, 192, 192};
constexpr Color kTrafficCyan{0, 230, 233};
constexpr Color kThreatRed{201, 1, 1};

constexpr Point kHexagon[] = {{0, 0}, {4, 0}, {6, 4}, {4, 8}, {0, 8}, {-2, 4}};
// One closed outline makes the hexagon and its three lobes by going over every other side twice.
// It runs from {4, 0} to {6, 4}, out through {8, 2} and {6, -2}, back to {4, 0} and along the same
// side again. The repeated points are therefore needed.
constexpr Point kLobedHexagon[] = {{0, 0},  {4, 0},  {6, 4}, {8, 2}, {6, -2}, {4, 0}, {6, 4},   {4, 8},  {0, 8},
                                   {0, 10}, {4, 10}, {4, 8}, {0, 8}, {-2, 4}, {0, 0}, {-2, -2}, {-4, 2}, {-2, 4}};
constexpr Point kWideLobedHexagon[] = {{0, 0},  {4, 0},  {6, 4}, {9, 1}, {7, -3}, {4, 0}, {6, 4},   {4, 8},  {0, 8},
                                       {0, 12}, {4, 12}, {4, 8}, {0, 8}, {-2, 4}, {0, 0}, {-3, -3}, {-6, 0}, {-2, 4}};
constexpr Point kTriangle[] = {{0, 0}, {3, 5}, {-3, 5}};
constexpr Point kStar[] = {{0, 0},    {1.3, 6.5},  {6.5, 7.8},  {1.3, 9.1},
                           {0, 14.3}, {-1.3, 9.1}, {-6.5, 7.8}, {-1.3, 6.5}};

Pen StarPen(SymbolColor color) {
  if (color == SymbolColor::Cyan) return kCyan;
  if (color == SymbolColor::Green) return kGreen;
  return {color == SymbolColor::Magenta ? kMagenta : kWhite, 1.3};
}

void DrawTrendArrow(Canvas& canvas, TrafficTrend trend, Color color) {
  if (trend == TrafficTrend::Level) return;
  canvas.Line({10, 8}, {10, 0}, color);
  // The barbs stay at y 4 and only the tip moves: to 0, the upper end of the shaft, for a climb,
  // or to 8 for a descent.
  canvas.Lines({{6, 4}, {10, trend == TrafficTrend::Climbing ? 0 : 8}, {14, 4}}, color);
}

}  // namespace

void DrawMapSymbol(Canvas& canvas, MapSymbolKind kind, SymbolColor color, Point at, TrafficTrend trend) {
  using enum MapSymbolKind;
  const auto scope = canvas.Save();
  canvas.Translate(at);
  const bool white = color == SymbolColor::White;
  const auto cyan_or = [color](Color other) { return color == SymbolColor::Cyan ? kCyan : other; };
  switch (kind) {
    case LobedHexagon: return canvas.Polygon(kLobedHexagon, white ? kWhite : cyan_or(kGreen));
    case Hexagon: return canvas.Polygon(kHexagon, cyan_or(kGreen));
    case WideLobedHexagon: return canvas.Polygon(kWideLobedHexagon, cyan_or(kGreen));
    // White and green both fall through to grey here, while the hexagons turn an unsupported
    // colour into green.
    case Triangle: return canvas.Polygon(kTriangle, color == SymbolColor::Magenta ? kMagenta : cyan_or(kFixGrey));
    case Star: return canvas.Polygon(kStar, StarPen(color));
    case TrafficDiamond:
      canvas.FillPolygon({{0, 0}, {3, 4}, {0, 8}, {-3, 4}}, white ? kWhite : kTrafficCyan);
      return DrawTrendArrow(canvas, trend, kWhite);
    case TrafficCircle: canvas.FillEllipse({-4, 0, 8, 8}, kAmber); return DrawTrendArrow(canvas, trend, kAmber);
    case TrafficSquare:
      canvas.FillRectangle({-4, 0, 8, 8}, kThreatRed);
      return DrawTrendArrow(canvas, trend, kThreatRed);
  }
}

}  // namespace k40::deck
