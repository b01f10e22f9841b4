// The five rows of the LEGS page.

#include <algorithm>
#include <cmath>

#include "cdu/page.h"
#include "cdu/pages/legs/constraint_entry.h"
#include "cdu/pages/legs/legs_view.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "common/atmosphere.h"
#include "displays/nd/state.h"
#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

// The larger size marks entered or missing values, the smaller one predicted values and altitude
// windows.
constexpr double kEnteredSize = 10;
constexpr double kPredictedSize = 9;
// A predicted Mach must exceed this to be shown. PredictedMach returns 0 for knots, which
// therefore falls through to the speed in knots.
constexpr double kLowestMach = 0.1;
constexpr int kLowestTransitionLevelFt = 1000;
constexpr char kNoValue[] = "----";

// The two legs are references into the shown route, so a row must not outlive a change to that
// route. It is built afresh for each line drawn.
struct LegRow {
  int index;
  const RouteLeg& leg;
  const RouteLeg& from;  // the waypoint before it
  int y;
  bool descending;

  bool IsBeingFlown() const { return LegsShowActiveRoute() && index == route.stpos; }
  bool IsMarked(EditMark mark) const { return IsRouteModified() && leg.restr_mod == mark; }
};

bool IsBreak(const RouteLeg& leg) { return leg.IsDiscontinuity() || leg.IsOpenAirway(); }

// From this leg on, the transition level holds instead of the transition altitude.
int FirstDescentLeg(int first) {
  // DrawLegRows compares row indices with this result, so 0 makes every row of a modified route
  // count as descending.
  if (!LegsShowActiveRoute()) return 0;
  int descent = 0;
  double highest = -1000;
  // Walks back from the end of the route for as long as the altitudes do not drop and stay below
  // cruise. With cruise at 35000 and legs at 35000, 24000, 12000 and 3000, the walk accepts 3000,
  // 12000 and 24000, then stops, so the leg at 24000 is the first of the descent. Breaks and
  // missed approach legs are passed over.
  for (int i = FpCnt() - 1; i >= first; --i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (IsBreak(leg) || leg.IsMissedApproach()) continue;
    if (leg.alt < highest || leg.alt >= perf.cruise_alt) break;
    highest = leg.alt;
    descent = i;
  }
  return descent;
}

// A transition level under 1000 ft counts as not given, and the transition altitude serves
// instead, as it does for legs before the descent.
int TransitionFt(const LegRow& row) {
  const int level = descent_forecast.trans_lvl;
  return row.descending && level >= kLowestTransitionLevelFt ? level : config.TransAlt;
}

// The limit itself is treated differently by case. With a transition altitude of 18000, exactly
// 18000 ft is a flight level on a leg without a speed, but stays in feet on a climbing leg that
// has one. A transition level between 1 and 999 keeps descending legs with a speed in feet, unless
// they carry a speed restriction.
bool IsFlightLevel(const LegRow& row, double feet) {
  if (row.leg.ias_restr == kUnset) return feet >= config.TransAlt;
  if (!row.descending || row.leg.restr_code == Restriction::Speed) return feet > config.TransAlt;
  const bool feet_only = descent_forecast.trans_lvl > 0 && descent_forecast.trans_lvl < kLowestTransitionLevelFt;
  return !feet_only && feet >= TransitionFt(row);
}

// The lower bound comes first, and each bound picks its own unit. With a transition at 18000 and a
// speed set, bounds of 12000 and 20000 give "12000AFL200B".
std::string WindowText(const LegRow& row) {
  const auto bound = [&row](double feet) {
    const bool as_level = row.leg.ias_restr != kUnset && feet >= TransitionFt(row);
    return as_level ? Format("FL%.0f", feet / 100) : Format("%.0f", feet);
  };
  return bound(row.leg.alt_above) + "A" + bound(row.leg.alt_below) + "B";
}

// A step climb outranks a restriction, which outranks the prediction. On the active route the
// figure is cut to tens of feet, so 12347 shows as 12340. kUnset has to pass through unchanged,
// because DrawSpeedAndAltitude compares the result with it.
double ShownAltitude(const RouteLeg& leg) {
  double feet = leg.HasAltitudeRestriction() ? leg.alt_restr : leg.alt;
  if (leg.step_alt > 0) feet = leg.step_alt;
  const bool exact = !LegsShowActiveRoute() || feet == kUnset || leg.IsMissedApproachPoint();
  return exact ? feet : std::trunc(feet / 10) * 10;
}

std::string AltitudeSuffix(const LegRow& row) {
  if (row.leg.step_alt > 0) return "S";
  // A leg restricted to the very altitude that the previous waypoint steps to merely completes the
  // step, so it carries no suffix.
  const bool ends_step = row.leg.restr_code == Restriction::Altitude && row.from.step_alt == row.leg.alt_restr;
  return ends_step ? "" : AltitudeRuleSuffix(row.leg.restr_type);
}

// 0 where the leg is flown in knots.
double PredictedMach(const LegRow& row) {
  const RouteLeg& leg = row.leg;
  if (!LegsShowActiveRoute() || leg.restr_code != Restriction::None || leg.alt == kUnset) return 0;
  // On a climbing leg Mach takes over once the leg's knots, converted at its altitude, would
  // exceed the leg's Mach. If they came to .80 against a stored .78, the row would show .780.
  const bool climbs_at_mach = leg.alt > row.from.alt && MachFromIas(leg.ias_restr, leg.alt) > leg.mach_restr;
  return leg.alt == perf.cruise_alt || climbs_at_mach ? leg.mach_restr : 0;
}

// Ends at `right`. A value that waits for EXEC is drawn in inverse video.
void DrawValue(CduScreen& screen, Point right, const std::string& text, double size, bool pending) {
  // A character is taken as 0.6 of the size wide, so five at size 10 take 30 units. The box is
  // measured on the trimmed text, leaving padding uncovered, while the start position counts the
  // padding to keep the right edge fixed. Smaller text moves by half the size difference, 0.5 for
  // size 9.
  const double advance = 0.6 * size;
  if (pending) {
    const double width = advance * Count(Trim(text));
    screen.canvas.FillRectangle({right.x - width - 0.5, right.y + 0.5, width + 1, 11}, White());
  }
  const Point at{right.x - advance * Count(text) - size / 6, right.y + (kEnteredSize - size) / 2};
  screen.Sized(at, text, size, pending ? Black() : White());
}

void DrawSpeed(CduScreen& screen, const LegRow& row, double slash_x) {
  const RouteLeg& leg = row.leg;
  const bool pending = row.IsMarked(EditMark::SpeedOrDeleted) || row.IsMarked(EditMark::AltitudeAndSpeed);
  const bool large = pending || leg.ias_restr == kUnset || leg.restr_code != Restriction::None;
  std::string text = kNoValue;
  if (leg.ias_restr != kUnset) {
    const double mach = PredictedMach(row);
    // Mach is cut, not rounded, to three digits: 0.7849 becomes ".784".
    text = mach > kLowestMach ? Format(".%03d", Truncate(mach * 1000)) : Format("%5.0f", leg.ias_restr);
  }
  DrawValue(screen, {slash_x + 1, row.y}, text, large ? kEnteredSize : kPredictedSize, pending);
}

void DrawSpeedAndAltitude(CduScreen& screen, const LegRow& row) {
  const RouteLeg& leg = row.leg;
  const bool pending = row.IsMarked(EditMark::Altitude) || row.IsMarked(EditMark::AltitudeAndSpeed);
  const double feet = ShownAltitude(leg);
  const bool large = feet == kUnset || leg.ias_restr == kUnset || leg.HasAltitudeRestriction() || leg.step_alt > 0;
  const double size = large ? kEnteredSize : kPredictedSize;
  const std::string window = HasAltitudeWindow(leg) && leg.step_alt <= 0 ? WindowText(row) : "";
  // A window pushes the slash to the left. Twelve characters at 5.4 units take 64.8, so the slash
  // lands at 172.2 and the box starts at 147.2 instead of 155. A step altitude suppresses the
  // window.
  const double slash_x = window.empty() ? 200 : 237 - 0.6 * kPredictedSize * Count(window);
  const double box_x = std::min(155.0, slash_x - 25);

  screen.EntryBox({box_x, row.y - 3, 245 - box_x, 12});
  if (feet == kUnset) {
    DrawValue(screen, {235, row.y}, kNoValue, size, pending);
  } else if (!window.empty()) {
    DrawValue(screen, {245, row.y}, Format("%12s", window.c_str()), kPredictedSize, pending);
  } else {
    const std::string text = IsFlightLevel(row, feet) ? Format("FL%03.0f", feet / 100) : Format("%5.0f", feet);
    const std::string suffix = AltitudeSuffix(row);
    if (!suffix.empty()) DrawValue(screen, {245, row.y}, suffix, size, pending);
    DrawValue(screen, {238.5, row.y}, text, size, pending);
  }
  screen.Sized({slash_x, row.y}, "/", size);
  DrawSpeed(screen, row, slash_x);
}

void DrawCourseLine(CduScreen& screen, const LegRow& row) {
  const RouteLeg& leg = row.leg;
  const int y = row.y - 14;
  // After a break there is no course to show, so the discontinuity text replaces the whole line.
  // The top row of page 1 is exempt.
  if (row.index > FirstShownLeg() && IsBreak(LegAt(ShownLegs(), row.index - 1))) {
    return screen.Small({36, y}, "----------- ROUTE DISCONTINUITY  -----------");
  }

  // The leg being flown is measured from the aircraft, so its distance and course change as it
  // moves. Other legs are measured from the waypoint before them.
  const DistanceCourse way = GreatCircleDistanceCourse(row.IsBeingFlown() ? flight.plane_pos : row.from.pos, leg.pos);
  // An entered intercept course appears on one leg at most: the one being flown, or in a modified
  // route the leg that InterceptLeg names.
  const bool may_intercept = LegsShowActiveRoute() ? row.IsBeingFlown() : row.index == InterceptLeg();
  if (leg.type == "HOLD") {
    screen.Small({40, y}, "HOLD AT");
  } else if (leg.from_hdg > 0) {
    screen.Small({40, y}, LegCourseText(leg.from_hdg));
    screen.Small({62, y}, "HDG");
  } else {
    const bool intercepts = may_intercept && leg.rad_int > kNoInterceptCourse;
    screen.Small({40, y}, LegCourseText(intercepts ? leg.rad_int : ToMagnetic(way.course)));
  }
  // The distance is zero when a leg has no waypoint before it, since DrawLegRows then passes the
  // leg itself as its own start.
  if (way.distance <= 0) return;
  screen.Small({130, y}, Format("%5.0f", way.distance));
  screen.Small({155, y}, "NM");
}

void DrawIdentifier(CduScreen& screen, const LegRow& row) {
  const std::string ident = Format("%-5s", row.leg.id.c_str());
  screen.EntryBox({34, row.y - 3, 45, 12});
  if (row.IsMarked(EditMark::Inserted)) {
    screen.Inverse({34, row.y}, ident);
  } else {
    screen.Large({34, row.y}, ident, row.IsBeingFlown() ? Magenta() : White());
  }

  const NdSettings& nd = nd_settings[screen.cdu.side];
  // The marker follows the leg that StepPlanCentre moves along with R6.
  const bool centred = nd.nd_mode == NdMode::Plan && nd.nd_plan_center_leg == row.index;
  if (centred && route_pages.legs_page_mode == LegsPageMode::Normal) screen.Large({110, row.y}, "<CTR>");
}

void DrawBreak(CduScreen& screen, int row) {
  screen.Small({34, CduLabelY(row)}, "THEN");
  screen.EntryBox({34, CduDataY(row) - 2, 35, 12});
  screen.Cells({37, CduDataY(row) + 1}, 4);
}

// It takes the place of the destination, which is never listed.
void DrawEndOfRoute(CduScreen& screen, int row, bool after_break) {
  // This row does not pass through DrawCourseLine, so a break just before the end has to be
  // announced here.
  if (after_break) screen.Small({34, CduLabelY(row)}, "----------- ROUTE DISCONTINUITY  ------------");
  screen.EntryBox({34, CduDataY(row) - 2, 39, 12});
  screen.Large({34, CduDataY(row)}, "------");
}

}  // namespace

std::string LegCourseText(double magnetic_course) {
  // North reads as 360, not 000: 0.3 is caught here, while 359.7 reaches 360 through the rounding
  // of the format.
  const bool north = magnetic_course < 0.5 || magnetic_course >= 360;
  return Format("%03.0f\xB0", north ? 360 : magnetic_course);
}

void DrawLegRows(CduScreen& screen, int first) {
  const RouteLegs& legs = ShownLegs();
  const int first_descent_leg = FirstDescentLeg(first);
  // Offered ahead of the loop because an empty route may draw no row, and L1 still has to accept
  // the first waypoint.
  screen.Offer(CduKeyCode::L1);
  for (int row = 1, index = first; row <= kLegsPerPage && index <= LastIndex(legs); ++row, ++index) {
    screen.Offer(LeftKey(row));
    screen.Offer(RightKey(row));
    if (index == LastIndex(legs)) {
      DrawEndOfRoute(screen, row, IsBreak(LegAt(legs, index - 1)));
    } else if (IsBreak(legs[index])) {
      DrawBreak(screen, row);
    } else {
      const RouteLeg& from = LegAt(legs, PreviousWaypoint(legs, index).value_or(index));
      const LegRow leg_row{index, legs[index], from, CduDataY(row) + 1, index >= first_descent_leg};
      DrawCourseLine(screen, leg_row);
      DrawIdentifier(screen, leg_row);
      DrawSpeedAndAltitude(screen, leg_row);
    }
  }
}

}  // namespace k40::deck
