/*
 * Draws the two PROGRESS pages and supplies the title and wind text that POS REPORT also uses.
 * Page 1 follows the route: distances, times and fuel to the waypoints, the speed being flown, and
 * the next of top of climb and top of descent. Page 2 shows wind components, track errors,
 * airspeed, temperature and fuel. Nearly everything is worked out afresh each frame from shared
 * flight, route and autoflight state; the page number is kept in the Cdu.
 */
#include "cdu/pages/navigation/progress.h"

#include <algorithm>
#include <cstdlib>

#include "cdu/page.h"
#include "cdu/pages/vnav/vnav.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "controls/state/autoflight.h"
#include "fmc/estimates.h"
#include "fmc/fuel.h"
#include "fmc/lnav/leg_geometry.h"
#include "navdata/geodesy.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kProgressPages = 2;
constexpr double kSlowestEteKt = 100;
constexpr double kSlowestTocEstimateKt = 80;
constexpr double kLowestDescendNowFt = 4000;  // radio altitude

// The ident and distance are drawn in any case; the ETA and fuel only when the caller finds the
// speed good enough for estimates. Row 1 is the active waypoint, hence its magenta.
void DrawWaypointRow(CduScreen& screen, int row, const RouteLeg& leg, double distance_nm, bool with_estimates) {
  const int y = CduDataY(row);
  screen.Data(LeftKey(row), leg.id, row == 1 ? Magenta() : White());
  screen.Large({105, y}, Format("%4.0f", distance_nm));
  if (!with_estimates) return;
  screen.Large({160, y}, EtaAlongRoute(distance_nm).Text());
  screen.Data(RightKey(row), CduWeightText(FuelAtDistance(distance_nm)));
}

void DrawWaypoints(CduScreen& screen) {
  screen.Label(L1, "TO");
  screen.Small({115, 35}, "DTG");
  screen.Small({160, 35}, "ETA");
  screen.Label(R1, "FUEL");
  if (!HasActiveLeg()) return;

  // The active waypoint needs an average above 75 kt for its estimates, while NEXT and DEST need
  // only a speed above zero.
  const double speed = predictions.route_avg_ground_speed;
  // A negative distance is held at zero, so it neither shows in the row nor shortens the distance
  // to the next waypoint.
  const double to_active = std::max(lnav.dist_to_active_wpt, 0.0);
  DrawWaypointRow(screen, 1, ActiveWaypoint(), to_active, speed > kSlowestEstimateKt);
  // The leg at FpCnt() has the DEST row to itself, so it is not listed as NEXT too.
  if (const auto next = NextWaypoint(route.active_route_legs, ActiveWaypointIndex()); next && *next < FpCnt()) {
    const RouteLeg& leg = ActiveLeg(*next);
    screen.Label(L2, "NEXT");
    // The distance runs through the active waypoint: 12 NM to it and 30 NM onward give 42.
    DrawWaypointRow(screen, 2, leg, to_active + DistanceNm(ActiveWaypoint().pos, leg.pos), speed > 0);
  }
  screen.Label(L3, "DEST");
  DrawWaypointRow(screen, 3, ActiveLeg(FpCnt()), progress.dist_to_dest, speed > 0);
}

bool IsVnavMode() {
  return autoflight.ap_vert_mode == VertMode::VnavSpd || autoflight.ap_vert_mode == VertMode::VnavPth;
}

// While zx_spd_intv_active is set, the speed is labelled MCP SPD even in a VNAV mode.
bool VnavSetsSpeed() { return IsVnavMode() && !autoflight.zx_spd_intv_active; }

const char* SpeedLabel() {
  // The order sets the precedence: a speed not set by VNAV comes first, then an entered cruise
  // speed, then LRC, and ECON is what remains.
  if (!VnavSetsSpeed()) return "MCP SPD";
  if (vnav_entries.cruise_ias_entered || vnav_entries.cruise_mach_entered) return "SEL SPD";
  return vnav_entries.lrc_selected ? "LRC SPD" : "ECON SPD";
}

std::string MachText(double mach) {
  constexpr double kBinaryShortfall = 1e-6;  // or .820 could read .819
  // The value is truncated, not rounded: 0.7849 reads .784. The leading zeros are kept, so 0.05
  // reads .050.
  return Format(".%03d", Truncate(mach * 1000 + kBinaryShortfall));
}

// The speed that the PFD's bug shows. VNAV's target is taken as the autothrottle last read it, a Mach number or knots
// by its size: in a hold it is the hold's speed in knots though VNAV's speed mode stays Mach, and as the mode changes
// at the top of descent the autothrottle goes on flying the Mach number until it has read the knots.
std::string SpeedText() {
  const bool vnav_sets_speed = VnavSetsSpeed();
  if (vnav_sets_speed && autoflight.VnavTargetIsMach()) return MachText(autoflight.vnav_spd);
  // Outside VNAV's control it is the autothrottle mode that tells a Mach number from knots.
  if (autoflight.at_mode == AtMode::Mach && !vnav_sets_speed) return MachText(host_ap.ap_mach_var);
  // This asks for a VNAV mode, not for VNAV setting the speed, so the bug's speed still shows when
  // zx_spd_intv_active is set. With neither a VNAV mode nor a speed mode the line is blank.
  if (autoflight.at_mode != AtMode::Spd && !IsVnavMode()) return "";
  return Format("%3.0f", host_ap.ap_spdbug);
}

// The ETAs run on the host's clock, which runs at the rate of time; the crew waits for the destination in real time.
void DrawTimeEnRoute(CduScreen& screen) {
  if (!config.DisplayProgETE || !HasActiveRoute() || flight.ground_speed <= kSlowestEteKt) return;
  screen.Small({100, 119}, Format("DEST (%s) ETE", ActiveLeg(FpCnt()).id.c_str()));
  const double rate = sim_clock.sim_rate();
  // At a rate of zero the division below has no answer, so only the label is drawn.
  if (rate <= 0) return;

  // With 90 minutes to go at twice the normal rate this gives 45, shown as 00:45. Rounding comes
  // before the split into hours and minutes, so 59.6 becomes 01:00 and not 00:60.
  const int minutes = Round(MinutesAlongRoute(progress.dist_to_dest) / rate);
  const std::string time = Format("%02d:%02d", minutes / 60, minutes % 60);
  if (rate == 1) return screen.Large({120, 132}, time);
  // Brackets mark a time scaled by the rate: cyan when slower than normal, amber when faster.
  screen.Large({114, 132}, "(" + time + ")", rate < 1 ? Cyan() : Amber());
}

void DrawTopPoint(CduScreen& screen, std::string_view label, double distance_nm) {
  const std::string time = EtaAlongRoute(distance_nm).Text();
  screen.Label(R4, label);
  // Padding on the left to 11 characters keeps the end of the text in place, next to NM.
  screen.Large({170, 132}, Format("%11s", Format("%s/%.0f", time.c_str(), distance_nm).c_str()));
  screen.Small({237, 134}, "NM");
}

// The toc and tod flags move this line on: distance to the top of climb, then to the top of
// descent, then NOW until the aircraft is down to 4000 ft radio altitude. At most one of the three
// is drawn.
void DrawNextTopPoint(CduScreen& screen) {
  if (route.stpos != kNoLeg && flight.ground_speed > kSlowestTocEstimateKt && !vnav.toc) {
    DrawTopPoint(screen, "TO T/C", progress.dist_to_toc);
  } else if (vnav.toc && !vnav.tod) {
    DrawTopPoint(screen, "TO T/D", progress.dist_to_tod);
  } else if (vnav.tod && flight.radio_altitude > kLowestDescendNowFt) {
    screen.Label(R4, "TO T/D");
    screen.Small({235, 134}, "NOW");
  }
}

void DrawRouteProgress(CduScreen& screen) {
  DrawWaypoints(screen);
  screen.Label(L4, SpeedLabel());
  screen.Data(L4, SpeedText(), Magenta());
  DrawTimeEnRoute(screen);
  DrawNextTopPoint(screen);
  screen.Label(L5, "WIND");
  screen.Data(L5, PresentWindText());
  screen.Label(R5, "FUEL QTY");
  screen.Data(R5, CduWeightText(std::max(FmcFuelWeight(), 0.0)));
  screen.Prompt(L6, "<POS REPORT", OpenCduPage<CduPageId::PosReport>);
  screen.Prompt(R6, "POS REF>", OpenPosRef<3>);
}

void DrawWindComponents(CduScreen& screen) {
  screen.Label(L1, flight.headwind_component > 0 ? "T/WIND" : "H/WIND");
  const std::string along = Format("%2d", std::abs(Truncate(flight.headwind_component)));
  screen.Data(L1, along);
  // KT follows the number at 6 units a character: x is 50 for two characters and 56 for three.
  screen.Small({38 + 6 * Count(along), 50}, "KT");

  screen.Small({130, 35}, "WIND");
  screen.Large({120, 48}, Format("%03.0f\xB0/%3.0f", flight.wind_direction, flight.wind_speed));

  // Truncated before the side is chosen, so a crosswind under one knot shows 0 without L or R.
  const int across = Truncate(flight.crosswind_component);
  screen.Label(R1, "X/WIND");
  if (across != 0) screen.Large({210, 48}, across < 0 ? "L" : "R");
  screen.Large({218, 48}, Format("%3d", std::abs(across)));
  screen.Small({238, 50}, "KT");
}

void DrawTrackErrors(CduScreen& screen) {
  screen.Label(L2, "XTK ERROR");
  // kNoCrossTrack marks that there is no error to show, and the line then has only its label.
  if (lnav.cross_track_error != kNoCrossTrack) {
    screen.Data(L2, Format("%s %3.1f NM", lnav.cross_track_side == Side::Left ? "L" : "R", lnav.cross_track_error));
  }
  screen.Label(R2, "VTK ERROR");
  // The deviation appears only once tod is set.
  if (vnav.tod) {
    const int feet = autoflight.vnav_vert_dev;
    // A minus sign comes from the number itself, so only the plus has to be added; zero has no
    // sign.
    screen.canvas.Text(Format("%s%d", feet > 0 ? "+" : "", feet), {239, 76}, Bold(10), Align::Right);
  }
  screen.Small({238, 78}, "FT");
}

void DrawFuel(CduScreen& screen) {
  const double fuel = FmcFuelWeight();
  // Fuel used needs the fuel logged at the start; without it the line shows dashes, not a false
  // amount.
  const bool started = flight_log.fplog_mode >= LogPhase::InitLoad && flight_log.log_start_fuel > 0;
  screen.Label(R4, "FUEL USED");
  screen.Data(R4, started ? CduWeightText(flight_log.log_start_fuel - fuel) : "---");
  screen.Data(L5, "<USE");
  screen.Small({120, 147}, "FUEL QTY");
  screen.Label(L6, "TOTALIZER");
  screen.Data(L6, CduWeightText(fuel));
  screen.Label(R6, "CALCULATED");
  // TOTALIZER and CALCULATED both show the one fuel weight there is.
  screen.Data(R6, CduWeightText(fuel));
}

void DrawFlightConditions(CduScreen& screen) {
  screen.OnKey(L6, OpenCduPage<CduPageId::InitRefIndex>);
  screen.Offer(R6);
  DrawWindComponents(screen);
  DrawTrackErrors(screen);
  screen.Label(L3, "TAS");
  screen.Data(L3, Format("%3.0f", flight.true_airspeed));
  screen.Small({55, 106}, "KT");
  screen.Label(R3, "SAT");
  screen.Data(R3, Format("%3d\xB0"
                         "c",
                         Round(flight.static_air_temp)));
  DrawFuel(screen);
}

}  // namespace

void DrawFlightTitle(CduScreen& screen, std::string_view name) {
  // The flight number is aligned to end at 137, just before the name at 140, so a longer one grows
  // to the left.
  screen.canvas.Text(rte_entries.fms_fltno, {137, 23}, Bold(10), Align::Right);
  screen.Large({140, 23}, name);
}

// The speed is padded on the right, which keeps it against the slash and the text at one length
// for the KT that POS REPORT draws after it.
std::string PresentWindText() { return Format("%03.0f\xB0/%-3.0f", flight.wind_direction, flight.wind_speed); }

void DrawProgressPage(CduScreen& screen) {
  Cdu& cdu = screen.cdu;
  screen.MoveFocus();
  // If both page keys are down, PREV PAGE wins.
  if (cdu.prev_page_key) cdu.next_page_key = false;
  screen.StepPage(cdu.progress_page, kProgressPages);

  DrawFlightTitle(screen, "PROGRESS");
  screen.PageNumber(cdu.progress_page, kProgressPages, {230, 23});
  if (cdu.progress_page == 1) return DrawRouteProgress(screen);
  DrawFlightConditions(screen);
}

}  // namespace k40::deck
