/*
 * Draws the SID page, following the runway transitions, the common route and the enroute
 * transitions in the order of the items. Labels come first, then the legs, then the fix triangles
 * over the line ends. The leg painter carries its pen, its threshold and the end of the last arc
 * from one item to the next, so the items must be drawn in sequence and a painter serves for one
 * pass.
 */
#include <algorithm>

#include "displays/nd/route/turn_curves.h"
#include "efb/charts/chart_page.h"
#include "efb/pages.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kTurnRadiusNm = 1.876;  // 245 kt at 25 degrees of bank
constexpr int kSmallestArcDeg = 15;
constexpr int kReversalDeg = 170;
constexpr double kShortestLegAfterReversalNm = 2.5;

bool ServesAllRunways(const ChartItem& item) { return item.runway == "---"; }
bool IsVector(const ChartItem& item) { return item.role == "VECTOR"; }
// The search starts at the second character, so a text that merely begins with "/UA" does not
// count.
bool EndsAtAltitude(const ChartItem& item) { return item.vector.find("/UA", 1) != std::string::npos; }

// The item at which the enroute transitions branch off; -1 for none.
int LastCommonItem(const std::vector<ChartItem>& items) {
  // With items 0 and 1 for runways, 2 and 3 common and a transition from 4 on, the result is 3.
  // Without enroute transitions it is the last item, which is examined even if it serves a single
  // runway.
  int last_common = -1;
  for (int index = 0; index < Count(items); ++index) {
    if (!ServesAllRunways(items[index]) && index != Count(items) - 1) continue;
    if (!items[index].transition.empty()) return index - 1;
    last_common = index;
  }
  return last_common;
}

// Follows the runway transitions, the common route and the enroute transitions with one pen.
class SidLegPainter {
 public:
  // Keeps references to its arguments, which must outlive it. The threshold falls back to the
  // first runway, or to the airport itself if it has none, so the first turn has a starting point.
  SidLegPainter(const ChartPlan& plan, const Airport& origin, const std::vector<ChartItem>& items)
      : plan_(plan),
        origin_(origin),
        items_(items),
        last_common_(LastCommonItem(items)),
        threshold_(origin.runways.empty() ? origin.pos : origin.runways.front().pos) {}

  void DrawLegs() {
    for (int index = 0; index < Count(items_); ++index) {
      const bool from_runway = StartAtRunway(index);
      const bool from_common_route = StartTransition(index);
      const bool after_vector = index > 0 && IsVector(items_[index - 1]) && !from_runway;
      // The last item has no successor to turn towards, so it gets a straight line and the lookups
      // of the next item are never reached.
      if (index == Count(items_) - 1) {
        if (!after_vector) plan_.Leg(pen_, plan_.Place(items_[index]));
        return;
      }
      if (from_runway) JoinLastTurnToCommonRoute(index);
      // The turn is worked out from where the aircraft really comes from: the threshold, the end
      // of the last arc, or else the fix before. For a further transition that fix is the last
      // common one.
      const LatLon start = index == 0 || from_runway
                               ? threshold_
                               : turn_end_.value_or(items_[from_common_route ? last_common_ : index - 1].position);
      // A repeated fix would give a line of no length. DrawLeg still runs for it, to keep the pen
      // up to date.
      const bool repeats_fix = index > 0 && items_[index].ident == items_[index - 1].ident;
      DrawLeg(index, start, !after_vector && !repeats_fix);
    }
  }

 private:
  // A change of runway between items begins a new runway transition and lifts the pen to that
  // threshold. If the airport has no matching runway, the pen stays where it is.
  bool StartAtRunway(int index) {
    const ChartItem& item = items_[index];
    if (ServesAllRunways(item) || (index > 0 && item.runway == items_[index - 1].runway)) return false;
    for (const RunwayRecord& runway : origin_.runways) {
      if (!Contains(item.runway, runway.designator)) continue;
      threshold_ = runway.pos;
      pen_ = plan_.map.Place(threshold_);
      return true;
    }
    return false;
  }

  // The first transition simply carries on from the common route. With common item 3 and
  // transitions at 4-5 and 6-7, only item 6 takes the pen back to item 3.
  bool StartTransition(int index) {
    if (last_common_ < 0 || index <= last_common_) return false;
    const std::string& transition = items_[index].transition;
    const std::string& before = items_[index - 1].transition;
    if (transition.empty() || before.empty() || transition == before) return false;
    pen_ = plan_.Place(items_[last_common_]);
    return true;
  }

  // Works from the arc's end and not from the pen, which StartAtRunway has already moved to the
  // new threshold.
  void JoinLastTurnToCommonRoute(int index) {
    if (!turn_end_) return;
    const auto common = std::find_if(items_.begin() + index + 1, items_.end(), ServesAllRunways);
    if (common != items_.end() && common->dep_turn == LegTurn::None) {
      plan_.Leg(plan_.map.Place(*turn_end_), plan_.Place(*common));
    }
    turn_end_.reset();
  }

  // The item that is flown after this one, which is not the last.
  const ChartItem& NextItem(int index) const {
    // Items of other runways may lie between: from a runway's last item the search passes over
    // them to the common route.
    const auto next = std::find_if(items_.begin() + index + 1, items_.end(), [&](const ChartItem& item) {
      return item.runway == items_[index].runway || ServesAllRunways(item);
    });
    return next != items_.end() ? *next : items_[index + 1];
  }

  bool IsClimbGoingOn(int index) const { return EndsAtAltitude(items_[index]) && EndsAtAltitude(NextItem(index)); }

  bool IsDrawnAsArc(int index, const RouteTurn& turn) const {
    const ChartItem& item = items_[index];
    // A turn of 175 degrees with the next fix 2 NM away is drawn as a corner, because the arc
    // would overshoot that fix; at 3 NM it is an arc.
    const bool tight_reversal =
        turn.angle > kReversalDeg && DistanceNm(turn.waypoint, turn.next) < kShortestLegAfterReversalNm;
    // No arc at the end of a transition, since the next item belongs to another one and the pen
    // goes back to the common route.
    const bool ends_transition = !item.transition.empty() && items_[index + 1].transition != item.transition;
    return turn.angle >= kSmallestArcDeg && !tight_reversal && !IsClimbGoingOn(index) && !IsVector(item) &&
           !ends_transition && Contains(NextItem(index).runway, item.runway);
  }

  void DrawLeg(int index, LatLon start, bool is_visible) {
    const ChartItem& item = items_[index];
    const RouteTurn turn = TurnAt(start, item.position, NextItem(index).position, kTurnRadiusNm);
    if (is_visible && IsDrawnAsArc(index, turn)) return DrawLegWithTurn(item, turn);
    if (is_visible) plan_.Leg(pen_, plan_.Place(item));
    // While one climb to an altitude follows another the pen stays, so the next line starts from
    // the same point as this one. A hidden leg moves the pen too.
    if (!IsClimbGoingOn(index)) pen_ = plan_.Place(item);
    turn_end_.reset();
  }

  void DrawLegWithTurn(const ChartItem& item, RouteTurn turn) {
    // A turn direction given by the procedure overrides the one worked out from the geometry.
    if (item.dep_turn != LegTurn::None) turn.direction = item.dep_turn == LegTurn::Left ? Side::Left : Side::Right;
    const RoutePens pens{UndimmedChartInk()};
    // A flyover fix is reached before the turn begins, so the leg runs all the way to it.
    // Otherwise the curve starts from the pen and no leg to the fix is drawn here.
    if (item.flyover) {
      plan_.Leg(pen_, plan_.Place(item));
      turn_end_ = DrawRouteCurve(plan_.canvas, plan_.map, turn, pens);
    } else {
      turn_end_ = DrawRouteCurveSegments(plan_.canvas, plan_.map, pen_, turn, pens);
    }
    pen_ = plan_.map.Place(*turn_end_);
  }

  const ChartPlan& plan_;
  const Airport& origin_;
  const std::vector<ChartItem>& items_;
  const int last_common_;
  LatLon threshold_;
  Point pen_;                       // where the next leg starts
  std::optional<LatLon> turn_end_;  // while the last thing drawn is an arc
};

void DrawSid(const ChartPlan& plan) {
  const std::vector<ChartItem>& items = efb_charts.sid.items;
  for (const ChartItem& item : items) {
    const Point at = plan.Place(item);
    plan.FixName(item.ident, at, 11);
    plan.NavaidLabel(item, at);
    if (item.navaid_name != item.ident) plan.Altitude(item, at);
  }
  SidLegPainter(plan, airports.efb_departure_airport, items).DrawLegs();
  // Last, because the triangles are filled with paper and cover the line ends beneath them.
  for (const ChartItem& item : items) DrawChartFix(plan.canvas, plan.Place(item));
}

}  // namespace

void DrawSidChart(const EfbFrame& frame) {
  const ChartLayout& layout = ChartLayoutOf(EfbPage::SidChart);
  const Airport& origin = airports.efb_departure_airport;
  // The page frame comes first in the test, so the back key works even when no departure airport
  // is loaded.
  if (!BeginChartPage(frame, layout) || origin.icao.empty()) return;
  DrawChartPlanView(frame.canvas, layout, {origin, layout.chart.entry.match_text + " SID", origin.pos, DrawSid});
  EndChartPage(frame);
}

}  // namespace k40::deck
