#include <cmath>

#include "cdu/page.h"
#include "cdu/pages/vnav/vnav.h"
#include "cdu/performance_state.h"
#include "fmc/vnav/constraints.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr double kFastestDescentMach = 1.2;
constexpr int kLowestTransitionLevelFt = 1000;
constexpr double kClimbingFromFpm = 200;
constexpr double kUnderWayKt = 50;

bool CanDescendDirect() {
  const double constraint = vnav.next_des_constraint_alt;
  return HasActiveRoute() && vnav.tod && constraint > 0 && constraint > host_ap.apalt;
}

void EnterDescentSpeed(Cdu& cdu) {
  const auto speed = TakeSpeedAndMach(cdu, kFastestDescentMach);
  if (!speed) return;
  const bool waits_for_exec = HasActiveRoute() || speed->knots == 0;
  SpeedSchedule& schedule = waits_for_exec ? mod_speeds : speeds;
  if (speed->knots > 0) schedule.descent_ias = speed->knots;
  if (speed->mach > 0) schedule.descent_mach = speed->mach;
  ModifyActiveRoute();
}

void EnterPauseDistance(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    config.PauseAtDistFromDest = 0;
  } else if (LeadingInt(cdu.scratchpad) > 0) {
    config.PauseAtDistFromDest = LeadingInt(cdu.TakeEntry());
    progress.dest_pause_done = false;
  }
}

bool BelowTransition() { return vnav.tod && config.DescTransAltRest > flight.plane_alt; }

std::string TitleSpeed() {
  if (BelowTransition()) return Format("%.0fKT", FlownTransitionSpeed(config.DescTransSpdRest));
  return perf.cost_index >= 0 ? "ECON" : "";
}

// The last waypoint, up to the final approach fix, that must be crossed at or above an altitude.
const RouteLeg* EndOfDescent() {
  if (!vnav.toc) return nullptr;
  const RouteLeg* end = nullptr;
  for (int i = route.stpos; i < FpCnt() && !ActiveLeg(i).IsMissedApproach(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    const bool has_floor = leg.restr_type == AltitudeRule::At || leg.restr_type == AltitudeRule::AtOrAbove;
    if (i > 0 && leg.HasAltitudeRestriction() && has_floor) end = &leg;
    if (leg.appr_wpt_type == "FAF") break;
  }
  return end;
}

const RouteLeg* NextConstrainedLeg() {
  for (int i = route.stpos; i < FpCnt(); ++i) {
    if (ActiveLeg(i).restr_code != Restriction::None) return i > 0 ? &ActiveLeg(i) : nullptr;
  }
  return nullptr;
}

bool IsFlightLevel(double feet, bool window_limit) {
  const int level = descent_forecast.trans_lvl;
  if (level < kLowestTransitionLevelFt) return feet > config.TransAlt;
  return window_limit ? feet >= level : feet > level;
}

// Of a window it gives the limit that comes next.
std::string ConstraintAltitudeText(const RouteLeg& leg) {
  const bool window = leg.HasAltitudeRestriction() && leg.alt_restr == 0;
  double feet = leg.alt_restr;
  AltitudeRule rule = leg.restr_type;
  if (window) {
    const bool above = flight.plane_alt > leg.alt_below;
    feet = above ? leg.alt_below : leg.alt_above;
    rule = above ? AltitudeRule::AtOrBelow : AltitudeRule::AtOrAbove;
  }
  if (feet == kUnset) return "------";
  const char* suffix = rule == AltitudeRule::AtOrAbove ? "A" : rule == AltitudeRule::AtOrBelow ? "B" : "";
  const std::string number = IsFlightLevel(feet, window) ? Format("FL%03.0f", feet / 100) : Format("%.0f", feet);
  return Format("%6s", (number + suffix).c_str());
}

void DrawNextConstraint(CduScreen& screen, const RouteLeg& leg) {
  screen.Label(R1, Format("AT  %-6s", leg.id.c_str()));
  if (leg.HasSpeedRestriction()) {
    screen.Large({188, 48}, Format("%3.0f", leg.ias_restr));
    screen.Large({207, 48}, "/");
  }
  if (leg.HasAltitudeRestriction()) {
    screen.Large({213, 48}, ConstraintAltitudeText(leg), VnavAltitudeColor(leg.alt_restr));
  }
}

void DrawWaypointAndAltitude(CduScreen& screen, const RouteLeg* leg) {
  screen.Label(R3, "WPT/ALT");
  screen.EntryBox({169, 102, 82, 12});
  if (!leg) return screen.Small({178, 105}, "------/------");
  screen.canvas.Text(leg->id, {208, 104}, Bold(10), Align::Right);
  screen.Large({206, 104}, "/");
  screen.Large({212, 104}, ConstraintAltitudeText(*leg));
}

// In hundreds of feet a mile, which is close to degrees.
double DescentGradient(double feet_per_minute) { return std::abs(feet_per_minute) * 60 / flight.ground_speed / 100; }

void DrawDescentAngles(CduScreen& screen) {
  screen.Small({170, 119}, "FPA");
  screen.Small({200, 119}, "V/B");
  screen.Label(R4, "V/S");
  const bool descending = vnav.toc && vnav.tod && flight.vert_spd < kClimbingFromFpm;
  if (!descending || route.stpos == kNoLeg || flight.ground_speed <= kUnderWayKt) return;
  screen.Large({168, 132}, Format("%2.1f", DescentGradient(flight.vert_spd)));
  screen.Large({197, 132}, Format("%2.1f", DescentGradient(vnav.vnav_required_vs)));
  screen.Data(R4, Format("%2.0f", vnav.vnav_required_vs));
}

void DrawPauseDistance(CduScreen& screen) {
  screen.Small({35, 149}, "PAUSE @ DIST FROM DEST");
  screen.EntryBox({34, 159, 55, 12});
  if (config.PauseAtDistFromDest == 0) return screen.Data(L5, "OFF");
  screen.Data(L5, Format("%d NM", config.PauseAtDistFromDest), Green());
}

}  // namespace

void DrawVnavDescentPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.Offer(L1);
  screen.OnKeys({
      {L2, EnterDescentSpeed},
      {L3, [](Cdu& cdu) { EnterSpeedLimit(cdu, config.DescTransSpdRest, config.DescTransAltRest); }},
      {L4, [](Cdu& cdu) { EnterOrDeleteSpeedLimit(cdu, config.DesSpdRest, config.DesAltRest); }},
      {L5, EnterPauseDistance, config.ArmPauseAtDistFromDest},
      {L6, EraseModification, IsRouteModified()},
      {R6, [](Cdu&) { ClearDescentConstraints(ConstraintsToClear::All); }, CanDescendDirect()},
  });

  DrawVnavTitle(screen, TitleSpeed(), "DES");
  screen.Label(L1, "E/D AT");
  if (const RouteLeg* end = EndOfDescent()) screen.Data(L1, Format("%5.0f %s", end->alt_restr, end->id.c_str()));
  DrawSpeedAndMach(screen, {speeds.descent_ias, speeds.descent_mach}, {mod_speeds.descent_ias, mod_speeds.descent_mach},
                   vnav_entries.descent_ias_entered || vnav_entries.descent_mach_entered);
  DrawSpeedTransition(screen, config.DescTransSpdRest, config.DescTransAltRest, BelowTransition());
  DrawSpeedRestriction(screen, config.DesSpdRest, config.DesAltRest);
  const RouteLeg* constrained = NextConstrainedLeg();
  if (constrained) DrawNextConstraint(screen, *constrained);
  DrawWaypointAndAltitude(screen, constrained);
  DrawDescentAngles(screen);

  screen.Large({34, 141}, "-------------------------------");
  if (config.ArmPauseAtDistFromDest) DrawPauseDistance(screen);
  screen.Prompt(R5, "FORECAST>", OpenCduPage<CduPageId::DescentForecast>);
  screen.Data(L6, IsRouteModified() ? "<ERASE" : "<OFFPATH DES");
  if (CanDescendDirect()) screen.Data(R6, "DES DIR>");
}

}  // namespace k40::deck
