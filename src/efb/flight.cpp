/*
 * Carries the planned route and the current conditions into the EFB's takeoff and landing data,
 * and opens or closes the EFB flight. Everything lives in shared state; the functions here only
 * move values between its parts. Runways for an airport must be loaded before one is set, because
 * setting a runway looks up its course and length in the loaded list.
 */
#include "efb/flight.h"

#include <algorithm>

#include "cdu/performance_state.h"
#include "common/flight_data.h"
#include "efb/state.h"
#include "navdata/airports.h"
#include "navdata/nearest.h"
#include "platform/aircraft.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kChordFractionToPercentMac = 106;

// An unset choice is either empty or the placeholder text.
bool IsSelected(const std::string& text) { return !text.empty() && text != kNotSelected; }

RunwayRecord RunwayOrBlank(const std::vector<RunwayRecord>& runways, const std::string& designator) {
  const auto runway = std::ranges::find(runways, designator, &RunwayRecord::designator);
  return runway != runways.end() ? *runway : RunwayRecord{};
}

// Results computed for the previous flight are wiped, while inputs such as the flaps setting
// survive unless the route brings new ones.
void InitializeTakeoff(const std::string& origin) {
  EfbTakeoff& takeoff = efb_takeoff;
  CopyRouteToEfbTakeoff(origin);
  takeoff.efb_to_thrust_rating.clear();
  takeoff.efb_to_condition.clear();
  takeoff.efb_to_calculated = false;
  takeoff.efb_to_v1 = takeoff.efb_to_vr = takeoff.efb_to_v2 = 0;
}

void InitializeLanding(const std::string& destination) {
  // Reset before copying, or the copied values would be lost. Unlike for the takeoff, no earlier
  // input survives.
  efb_landing = {};
  CopyRouteToEfbLanding(destination);
}

}  // namespace

// The active route wins; the modified one fills in when it has no airport. The two ends are chosen
// separately.
std::string EfbRouteOrigin() { return IsSelected(route.route_origin) ? route.route_origin : route.modified_origin; }

std::string EfbRouteDestination() {
  return IsSelected(route.route_destination) ? route.route_destination : route.modified_destination;
}

// One known end is enough here, whereas an open flight needs both.
bool EfbHasRoute() { return !EfbRouteOrigin().empty() || !EfbRouteDestination().empty(); }

bool IsEfbFlightOpen() { return !efb.efb_chart_origin.empty() && !efb.efb_chart_destination.empty(); }

// Works as a toggle: an open flight is closed, otherwise the route is copied in. With only an
// origin known and no chart destination, the flight does not count as open, so the next call
// copies again instead of closing.
void InitializeEfbFlight() {
  if (IsEfbFlightOpen()) {
    // Closing clears just the two chart airports; the takeoff and landing data stay.
    efb.efb_chart_origin.clear();
    efb.efb_chart_destination.clear();
    return;
  }
  if (const std::string origin = EfbRouteOrigin(); !origin.empty()) {
    InitializeTakeoff(origin);
  }
  if (const std::string destination = EfbRouteDestination(); !destination.empty()) {
    InitializeLanding(destination);
  }
  if (EfbHasRoute()) {
    nearest.airport_matches.clear();
    efb.efb_keyboard_shown = false;
  }
  efb.efb_origin_edit = efb.efb_destination_edit = false;
}

double MagneticWindDirection() {
  // Subtracts the variation and brings the result back into the circle: 5 less 10 gives -5, hence
  // 355, and 355 less -15 gives 370, hence 10. Values just above zero are raised as well, so that
  // 0.3 becomes 360.3 and north reads as 360 rather than 0.
  const double direction = flight.wind_direction - flight.mgvar;
  if (direction < 0.5) return direction + 360;
  return direction >= 360 ? direction - 360 : direction;
}

void SenseEfbTakeoffConditions() {
  EfbTakeoff& takeoff = efb_takeoff;
  // Direction and speed come from the same source, never mixed. A CDU wind speed of zero counts as
  // not entered, and the measured wind is used.
  const bool cdu_has_wind = takeoff_ref.takeoff_wind_speed > 0;
  takeoff.efb_to_wind_dir = cdu_has_wind ? takeoff_ref.takeoff_wind_dir : MagneticWindDirection();
  takeoff.efb_to_wind_speed = cdu_has_wind ? takeoff_ref.takeoff_wind_speed : flight.wind_speed;
  takeoff.efb_to_oat = flight.static_air_temp;
  takeoff.efb_to_qnh = flight.baro_setting_mb;
  takeoff.efb_to_weight = flight.gross_weight;
  takeoff.efb_to_cg = ReadToken(Token::BalancePoint) * kChordFractionToPercentMac;
}

void CopyRouteToEfbTakeoff(const std::string& origin) {
  EfbTakeoff& takeoff = efb_takeoff;
  efb.efb_chart_origin = takeoff.efb_to_airport = origin;
  LoadPerformanceRunways(PerformanceRunways::Takeoff, origin);
  // Without a departure runway in the route the present one is kept, but it is looked up again
  // among the new airport's runways.
  SetEfbTakeoffRunway(IsSelected(selection.fms_dep_rwy) ? selection.fms_dep_rwy : takeoff.efb_to_runway);
  // Zero means that no flaps were entered, so the earlier setting stays.
  if (takeoff_ref.to_flaps > 0) takeoff.efb_to_flaps = std::to_string(takeoff_ref.to_flaps);
  SenseEfbTakeoffConditions();
}

void CopyRouteToEfbLanding(const std::string& destination) {
  efb.efb_chart_destination = efb_landing.efb_ldg_airport = destination;
  LoadPerformanceRunways(PerformanceRunways::Landing, destination);
  SetEfbLandingRunway(IsSelected(selection.fms_arr_rwy) ? selection.fms_arr_rwy : efb_landing.efb_ldg_runway);
}

// A designator missing from the loaded runways is still stored, with the course of a blank record.
void SetEfbTakeoffRunway(const std::string& designator) {
  efb_takeoff.efb_to_runway_course = RunwayOrBlank(airports.perf_takeoff_runways, designator).course;
  efb_takeoff.efb_to_runway = designator;
}

void SetEfbLandingRunway(const std::string& designator) {
  const RunwayRecord runway = RunwayOrBlank(airports.perf_landing_runways, designator);
  efb_landing.efb_ldg_runway_course = runway.course;
  // The landing distance available is simply the length of the runway's record.
  efb_landing.efb_ldg_lda = runway.length_ft;
  efb_landing.efb_ldg_runway = designator;
}

}  // namespace k40::deck
