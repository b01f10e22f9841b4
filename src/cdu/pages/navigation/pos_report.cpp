/*
 * Draws the POS REPORT page: the waypoint last passed, the active one and the one after it, with
 * temperature and wind below. The page only reads flight and route state; its keys do no more than
 * open PROGRESS or POS REF. Waypoint data needs an active leg, and the estimate also needs enough
 * ground speed.
 */
#include "cdu/page.h"
#include "cdu/pages/navigation/progress.h"
#include "fmc/estimates.h"
#include "fmc/lnav/leg_geometry.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

const FocusRules kFocus{.moves = {{L6, Left, R6},
                                  {L6, Up, NavRad},
                                  {L6, Right, R6},
                                  {L6, Down, InitRef},
                                  {R1, Down, R2},
                                  {R2, Down, R3},
                                  {R3, Down, R4},
                                  {R4, Down, R5},
                                  {R5, Down, R6},
                                  {R6, Left, L6},
                                  {R6, Up, NextPage},
                                  {R6, Right, L6},
                                  {R6, Down, Exec}},
                        .only_listed_moves = true};

void OpenProgress(Cdu& cdu) {
  // The page number is set as well, or PROGRESS would open at whichever of its pages was last
  // shown.
  cdu.fms_page = CduPageId::Progress;
  cdu.progress_page = 1;
}

void DrawWaypoints(CduScreen& screen) {
  const PassedWaypoint& passed = lnav.passed_waypoint;
  const double altitude = passed.passage_alt;
  screen.Data(L1, passed.ident);
  screen.Large({130, 48}, passed.passage_time);
  // From the transition altitude up this is a flight level, so 35000 reads FL350; below it the
  // altitude stays in feet.
  screen.Data(R1, altitude >= config.TransAlt ? Format("FL%3.0f", altitude / 100) : Format("%5.0f", altitude));

  screen.Data(L2, ActiveWaypoint().id, Magenta());
  // After the last waypoint there is no next one, and the line stays empty.
  if (const auto next = NextWaypoint(route.active_route_legs, ActiveWaypointIndex())) {
    screen.Data(L3, ActiveLeg(*next).id);
  }

  // Up to this speed neither the ETA nor the fuel below is drawn.
  if (flight.ground_speed <= kSlowestEstimateKt) return;
  screen.Large({130, 76}, EtaAlongRoute(lnav.dist_to_active_wpt).Text());
  // Shown in thousands with one decimal, so 12340 reads 12.3.
  if (passed.passage_fuel > 0) screen.Data(R5, Format("%3.1f", passed.passage_fuel / 1000));
}

}  // namespace

void DrawPosReportPage(CduScreen& screen) {
  screen.MoveFocus(kFocus);

  DrawFlightTitle(screen, "POS REPORT");
  screen.Label(L1, "POS");
  screen.Small({133, 35}, "ATA");
  screen.Label(R1, "ALT");
  screen.Label(L2, "EST");
  screen.Small({133, 63}, "ETA");
  screen.Label(L3, "NEXT");
  screen.Label(R5, "POS FUEL");
  if (HasActiveLeg()) DrawWaypoints(screen);

  screen.Label(L4, "TEMP");
  // The literal is split because c is a hexadecimal digit and would otherwise be read as part of
  // the \xB0 escape.
  screen.Data(L4, Format("%d\xB0"
                         "c",
                         Round(flight.static_air_temp)));
  screen.Small({130, 119}, "WIND");
  screen.Large({130, 132}, PresentWindText());
  screen.Small({179, 134}, "KT");

  screen.Prompt(L6, "<PROGRESS", OpenProgress);
  screen.Prompt(R6, "POS REF>", OpenPosRef<2>);
}

}  // namespace k40::deck
