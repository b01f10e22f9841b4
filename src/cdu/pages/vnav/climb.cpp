#include "cdu/page.h"
#include "cdu/pages/vnav/vnav.h"
#include "cdu/performance_state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

constexpr double kFastestClimbMach = 1.4;
constexpr int kHighestTransitionFt = 20000;
constexpr double kUnderWayKt = 60;

bool CanClimbDirect() {
  const double constraint = vnav.next_clb_constraint_alt;
  return HasActiveRoute() && !vnav.toc && constraint > 0 && host_ap.apalt > constraint && perf.cruise_alt >= constraint;
}

FocusRules Focus() {
  return {.moves = {{L6, Left, L6},
                    {R6, Left, R6},
                    {R5, Up, R3},
                    {R6, Up, R3},
                    {Exec, Up, CanClimbDirect() ? R6 : R3},
                    {L1, Enter, L3},
                    {L3, Enter, L4},
                    {L4, Enter, R4},
                    {R3, Enter, R3},
                    {R6, Enter, L1}}};
}

void EnterClimbSpeed(Cdu& cdu) {
  const bool mach_alone = cdu.scratchpad.starts_with('/');
  const auto speed = TakeSpeedAndMach(cdu, kFastestClimbMach);
  if (mach_alone && !speed) mod_speeds.climb_mach = 0;
  if (!speed) return;
  ModifyActiveRoute();
  if (speed->knots > 0) mod_speeds.climb_ias = speed->knots;
  if (speed->mach > 0) mod_speeds.climb_mach = speed->mach;
  if (mach_alone) vnav_entries.climb_mach_entered = true;
}

void EnterTransitionAltitude(Cdu& cdu) {
  if (LeadingNumber(cdu.scratchpad) <= 0) return RejectEntry(cdu, Message::TransitionLevelHelp);
  config.TransAlt = TakeAltitude(cdu, 1, kHighestTransitionFt, Message::TransitionLevelHelp).value_or(config.TransAlt);
}

std::string TitleSpeed() {
  if (perf.cruise_alt < kLowestCruiseAltFt) return "";
  const bool below_transition = config.ClbTransAltRest > 0 && config.ClbTransAltRest > flight.plane_alt;
  return below_transition ? Format("%.0fKT", config.ClbTransSpdRest) : "ECON";
}

// The waypoint at which the climb must level off short of its top.
void DrawNextConstraint(CduScreen& screen) {
  const RouteLeg& leg = ActiveLeg(route.bod_pos);
  if (vnav.toc || flight.ground_speed <= kUnderWayKt || route.stpos == kNoLeg || !leg.HasPosition()) return;
  if (DistanceNm(flight.plane_pos, predictions.toc_pos) <= DistanceNm(flight.plane_pos, leg.pos)) return;
  const double feet = leg.HasAltitudeRestriction() ? UpperAltitude(leg) : leg.alt;
  screen.Label(R2, Format("AT  %6s", leg.id.c_str()));
  if (feet != kUnset) screen.Data(R2, Format("%5.0f", feet), VnavAltitudeColor(feet));
}

void DrawTransitionAltitude(CduScreen& screen) {
  screen.Label(R3, "TRANS ALT");
  screen.EntryBox({215, 102, 35, 12});
  if (config.TransAlt <= 0) return screen.Cells({223, 104}, 4);
  screen.Large({216, 104}, Format("%5d", config.TransAlt));
}

}  // namespace

void DrawVnavClimbPage(CduScreen& screen) {
  if (screen.cdu.side == Side::Capt) screen.MoveFocus(Focus());
  screen.OnKeys({
      {L1, [](Cdu& cdu) { EnterVnavCruiseAltitude(cdu, 1, Message::EntryNotAllowed); }},
      {L2, EnterClimbSpeed},
      {L3, [](Cdu& cdu) { EnterOrDeleteSpeedLimit(cdu, config.ClbTransSpdRest, config.ClbTransAltRest); }},
      {L4, [](Cdu& cdu) { EnterOrDeleteSpeedLimit(cdu, config.ClbSpdRest, config.ClbAltRest); }},
      {L6, EraseModification, IsRouteModified()},
      {R3, EnterTransitionAltitude},
      {R6, [](Cdu&) { ClearClimbConstraints(ConstraintsToClear::All); }, CanClimbDirect()},
  });

  DrawVnavTitle(screen, TitleSpeed(), "CLB");
  DrawVnavCruiseAltitude(screen);
  DrawSpeedAndMach(screen, {speeds.climb_ias, speeds.climb_mach}, {mod_speeds.climb_ias, mod_speeds.climb_mach},
                   vnav_entries.climb_ias_entered || vnav_entries.climb_mach_entered);
  DrawSpeedTransition(screen, FlownTransitionSpeed(config.ClbTransSpdRest), config.ClbTransAltRest,
                      !vnav.toc && config.ClbTransAltRest >= flight.plane_alt);
  DrawSpeedRestriction(screen, config.ClbSpdRest, config.ClbAltRest);
  DrawNextConstraint(screen);
  DrawTransitionAltitude(screen);

  screen.Dashes({34, 147}, "-------------------------------");
  screen.Data(R5, "ENG OUT>");
  if (IsRouteModified()) screen.Data(L6, "<ERASE");
  if (CanClimbDirect()) screen.Data(R6, "CLB DIR>");
}

}  // namespace k40::deck
