/*
 * Marks each target in the traffic table with a symbol and a tag of its height relative to the
 * aircraft. The threat level picks symbol and tag colour together, and the vertical speed picks
 * the arrow.
 */
#include "common/flight_data.h"
#include "core/state.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/layers/map_symbols.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kTrendFpm = 100;
constexpr Color kThreatTagRed{241, 1, 1};

struct ThreatLook {
  MapSymbolKind symbol;
  Color tag;
};

ThreatLook LookOf(TrafficThreat threat) {
  if (threat == TrafficThreat::ResolutionAdvisory) return {MapSymbolKind::TrafficSquare, Dimmed(kThreatTagRed)};
  if (threat == TrafficThreat::TrafficAdvisory) return {MapSymbolKind::TrafficCircle, Amber()};
  return {MapSymbolKind::TrafficDiamond, White()};
}

TrafficTrend TrendOf(double fpm) {
  return fpm > kTrendFpm ? TrafficTrend::Climbing : fpm < -kTrendFpm ? TrafficTrend::Descending : TrafficTrend::Level;
}

}  // namespace

void DrawTcasTraffic(Canvas& canvas, const NdMapView& view) {
  for (const TrafficTarget& target : module_state.tcas_target_table) {
    const Point at = view.Place({target.latitude, target.longitude});
    const ThreatLook look = LookOf(target.threat);
    // Integer division drops the remainder: 1,250 ft above gives 12 and "+12" over the symbol, 350
    // ft below gives -3 and "-03" under it, and 50 ft either way gives "00", over it.
    const int hundreds = Truncate(target.altitude - flight.plane_alt) / 100;
    canvas.Text(hundreds == 0 ? "00" : Format("%+03d", hundreds), at + Point{-4, hundreds < 0 ? 8 : -12},
                {look.tag, 10, false, "Arial"});
    // Asking for white affects only the diamond; the circle and the square have fixed colours.
    DrawMapSymbol(canvas, look.symbol, SymbolColor::White, at, TrendOf(target.vert_speed));
  }
}

}  // namespace k40::deck
