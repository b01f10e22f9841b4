#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "common/config.h"
#include "common/conversions.h"
#include "common/flight_data.h"
#include "controls/state.h"
#include "controls/state/flight_management_variables.h"
#include "controls/systems/exchange/exchange.h"
#include "controls/systems/flight/flight.h"
#include "fmc/headings.h"
#include "fmc/lnav/holding.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "fmc/vnav/speed_target.h"
#include "interface/autoflight.h"
#include "interface/own_aircraft.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "platform/variables.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kNoGuidance = 999;
constexpr double kLargestDeviationFt = 9000;
constexpr std::string_view kIntegratedApproachKinds[] = {"RNV", "GPS", "GLS", "VOR", "VDM", "TAC"};

struct HeadingForMoment {
  double heading;
  std::optional<double> share_to_end;  // of the frame, before its end: the moment for which it was worked out
};

// The pattern's heading is worked out for the moment itself; the route's, as the frame left the aircraft, goes for the
// moment too, the one at which real time sends it. A frame that passed a waypoint after that moment sends the leg's
// before it, as real time had it then, and the new leg's goes out for the next moment: sent as the frame left it, at
// 16x the new leg's heading at BTG, 124.3 degrees, went out for 1195.78 s where real time sent the leg's before, 166.3,
// and the second module took the turn up a second early.
HeadingForMoment LnavHeading(double share_to_end) {
  if (!HasActiveRoute()) return {kNoGuidance, std::nullopt};
  constexpr double kTolerance = 1e-9;
  if (frames_passage.share_to_end && *frames_passage.share_to_end < share_to_end - kTolerance) {
    return {frames_passage.heading_before, share_to_end};
  }
  if (holding.InPattern()) return {HoldHeadingWithin(share_to_end), share_to_end};
  return {lnav.fms_heading, share_to_end};
}

double VnavPathAngle() {
  if (route.stpos == kNoLeg || !vnav.toc) return kNoGuidance;
  return vnav.tod ? config.DescFpa : 0;
}

// A hold is flown level, past the top of climb, at its own altitude and not the next constraint's.
double VnavCrossingAltitude() {
  const double hold_level = HoldLevel();
  return hold_level > 0 && vnav.toc ? hold_level : vnav.cross_at_elev;
}

bool OnPath() { return vnav.vnav_engaged && route.stpos != kNoLeg && HasActiveRoute() && vnav.toc && vnav.tod; }

int DeviationFrom(double plane_alt, double path_alt) {
  return Truncate(LimitMagnitude(plane_alt - path_alt, kLargestDeviationFt));
}

int VnavDeviation() { return OnPath() ? DeviationFrom(flight.plane_alt, vnav.desc_grad_alt) : 0; }

// The path's altitude at `pos` on the active leg, which falls evenly to the waypoint.
double PathAltitudeAt(LatLon pos) {
  const double waypoint_alt = ActiveWaypoint().alt;
  const double share = DivideOr(DistanceNm(pos, ActiveWaypoint().pos), lnav.dist_to_active_wpt, 1);
  return waypoint_alt + (vnav.desc_grad_alt - waypoint_alt) * share;
}

bool IsIntegrated(const ListRow& approach) {
  return std::ranges::any_of(kIntegratedApproachKinds, [&](auto kind) { return approach.text.starts_with(kind); });
}

void PublishDestinationRunway(const RunwayRecord& runway) {
  const DistanceCourse to_threshold = GreatCircleDistanceCourse(flight.plane_pos, runway.pos);
  const double approach_course = active_approach.final_appr_crs;
  autoflight.dest_elevation = airports.fmc_arrival_airport.elevation_ft;
  WriteNamed(kDestinationRunwayFac, approach_course > -1 ? approach_course : runway.course);
  WriteNamed(kDestinationRunwayTrk, ToMagnetic(to_threshold.course));
  WriteNamed(kDestinationRunwayNm, to_threshold.distance);
  WriteNamed(kDestinationElevation, autoflight.dest_elevation);
}

// Once for each approach.
void TuneApproachNavaid() {
  VorTuning& tuning = vor_tuning.left;
  if (active_approach.appr_freq.empty() || tuning.tune_mode == VorTuneMode::Procedure) return;
  tuning.tune_mode = VorTuneMode::Procedure;
  const int frequency = FrequencyFromText(active_approach.appr_freq);
  if (frequency == 0) return;
  tuning.freq = frequency;
  TuneNavReceiver(Side::Left, frequency);
}

// The second module copies the guidance twice a second, and takes a route mode only with a heading to fly.
void PressOwedRouteModes() {
  constexpr SimSeconds kGuidanceSettles = 1_sim_s;
  if (autoflight.lnav_hdg == kNoGuidance) {
    autoflight.guidance_since.reset();
    return;
  }
  if (!autoflight.guidance_since) autoflight.guidance_since = ReadSimTime();
  if (ReadSimTime() - *autoflight.guidance_since < kGuidanceSettles) return;
  if (std::exchange(autoflight.lnav_press_owed, false)) {
    WriteNamed(kLateralModeRequest, static_cast<int>(LatMode::Lnav));
  }
  if (std::exchange(autoflight.vnav_press_owed, false)) {
    WriteNamed(kVerticalModeRequest, static_cast<int>(VertMode::VnavSpd));
  }
}

}  // namespace

void PublishCrossTrack() {
  if (route.stpos == kNoLeg) return;
  WriteNamed(kCrosstrackErrorDistance, lnav.cross_track_error);
  WriteNamed(kCrosstrackErrorDir, lnav.cross_track_side == Side::Left ? 1 : 2);
}

// The displays get what the variables held, since the second module writes them too.
// With the heading goes the moment for which it was worked out, or for the route's the moment that it stands for, so
// that the second module takes it up at real time's copy after that moment, whichever frame brings it.
void PublishRouteHeading(double share_to_end) {
  autoflight.lnav_hdg = ReadNamed(kLnavHeading);
  const HeadingForMoment sent = LnavHeading(share_to_end);
  WriteNamed(kLnavHeading, sent.heading);
  const double moment_s =
      sent.share_to_end ? (ReadSimTime() - sim_clock.frame.Simulated() * *sent.share_to_end).value : kNoHeadingMoment;
  WriteNamed(kLnavHeadingMoment, moment_s);
}

// A frame that passed a waypoint on the route, not into a hold's pattern, owes the new leg's heading from real time's
// next moment.
bool RouteHeadingOwedAhead() { return HasActiveRoute() && frames_passage.share_to_end && !holding.InPattern(); }

// Likewise the speed. The top of descent gives the path its angle and VNAV its descent speed: real time sends the
// cruise's values at its last moment before the top and the descent's at the first after, and the second module reads
// them a tick later. A frame that covers more of the flight than a tick finds the top passed at its end; sent as the
// frame left them, they went out 0.83 s of the flight early, at 4x on 6 and 2x on 3 frames two frames before the one
// that holds real time's moment, and at real time on 3 frames the autothrottle took SPD up 0.94 s before real time.
// The second module's work in a frame stands for the moments up to the end of the frame after it, so they go out in
// the frame before the one that holds real time's moment: sent in that frame itself, at 4x on 6 and 2x on 3 frames SPD
// came 0.72 s after real time's.
bool top_of_descent_values_owed = false;
[[maybe_unused]] const bool owed_kept = start_values.Keep(top_of_descent_values_owed);

bool WaitsForTopOfDescentsMoment(SimSeconds real_times_moment) {
  constexpr SimSeconds kBetweenMoments{1};
  if (sim_clock.frame.Eighteenths() <= 1 + 1e-6 || !vnav.tod || vnav.tod_passed_at <= real_times_moment) return false;
  const SimSeconds next_frame_end = ReadSimTime() + sim_clock.frame.Simulated();
  return real_times_moment + kBetweenMoments > next_frame_end + SimSeconds{1e-6};
}

void WriteVnavTargets() {
  WriteNamed(kVnavFpa, VnavPathAngle());
  WriteNamed(kVnavSpeed, VnavSpeed());
}

void PublishGuidanceTargets(SimSeconds real_times_moment) {
  autoflight.vnav_spd = ReadNamed(kVnavSpeed);
  top_of_descent_values_owed = WaitsForTopOfDescentsMoment(real_times_moment);
  if (!top_of_descent_values_owed) WriteVnavTargets();
  PressOwedRouteModes();
}

void PublishOwedTopOfDescentValues(SimSeconds real_times_moment) {
  if (!top_of_descent_values_owed || WaitsForTopOfDescentsMoment(real_times_moment)) return;
  top_of_descent_values_owed = false;
  WriteVnavTargets();
}

PathValues WorkOutPathValues() { return {VnavDeviation(), VnavCrossingAltitude()}; }

PathAtFrameEnd WorkOutPathAtFrameEnd() {
  const bool has_waypoint = route.stpos != kNoLeg && HasActiveRoute();
  return {.path = WorkOutPathValues(),
          .plane_pos = flight.plane_pos,
          .plane_alt = flight.plane_alt,
          .waypoint = has_waypoint ? ActiveWaypointIndex() : kNoLeg,
          .waypoint_pos = has_waypoint ? ActiveWaypoint().pos : LatLon{},
          .dist_to_waypoint = lnav.dist_to_active_wpt,
          .change_dist = lnav.wpt_change_dist};
}

bool ChangesWaypoint(const PathAtFrameEnd& start, const PathAtFrameEnd& end) {
  return start.waypoint != kNoLeg && end.waypoint != kNoLeg && start.waypoint != end.waypoint;
}

PathValues PathValuesWithin(const PathAtFrameEnd& start, const PathAtFrameEnd& end, double share_to_end,
                            double guidance_share_to_end, double measured_share_to_end) {
  if (!ChangesWaypoint(start, end)) {
    // The new leg's deviation as its first frame left it lags the aircraft by as much as a frame: with the hold's fix
    // passed in the frame before the moment, the hold's path went out 13 ft below real time's at 4x on 6, and the
    // approach's 4 ft where the aircraft descended some 250 ft/min more steeply than the new leg's path.
    if (!start.waypoint_changed || start.waypoint != end.waypoint || !OnPath()) return start.path;
  } else {
    // The frame sequences a waypoint by its distance at the frame's end: the passage had it cross the change distance
    // within the frame, or before it, or marked reached.
    const bool marked_reached = start.dist_to_waypoint < 0;
    const double closing = start.dist_to_waypoint - DistanceNm(end.plane_pos, start.waypoint_pos);
    // Where it crossed the change distance, as a share of the frame from its start: at or before it.
    const double crossed = marked_reached || closing <= 0 ? std::numeric_limits<double>::lowest()
                                                          : (start.dist_to_waypoint - start.change_dist) / closing;
    if (crossed >= 1 - measured_share_to_end) return start.path;
    if (!OnPath()) return end.path;
  }
  // The step may lie before the frame's start: its position then lies back along the frame's track.
  const double guidance = 1 - guidance_share_to_end;
  const LatLon pos{.lat = start.plane_pos.lat + (end.plane_pos.lat - start.plane_pos.lat) * guidance,
                   .lon = start.plane_pos.lon + (end.plane_pos.lon - start.plane_pos.lon) * guidance};
  const double plane_alt = start.plane_alt + (end.plane_alt - start.plane_alt) * (1 - share_to_end);
  return {DeviationFrom(plane_alt, PathAltitudeAt(pos)), end.path.cross_at_elev};
}

void PublishPathValues(const PathValues& path) {
  autoflight.vnav_vert_dev = path.vert_dev;
  WriteNamed(kVnavVertDev, autoflight.vnav_vert_dev);
  WriteNamed(kFmsCrossAtElev, path.cross_at_elev);
}

void PublishNextWaypointAngle() { WriteNamed(kRouteNextWaypointAngle, lnav.next_wpt_angle); }

void PublishPathValues() {
  PublishPathValues(WorkOutPathValues());
  PublishNextWaypointAngle();
}

// On every frame, as the flight management measures it.
void PublishDestinationDistance() {
  WriteNamed(kDestinationDistance, route.fms_fpln_active != RouteState::None ? progress.dist_to_dest : 0);
}

void PublishRouteAndTakeoffData() {
  const bool has_route = route.fms_fpln_active != RouteState::None;
  WriteNamed(kAccelHeight, config.AccelHt);
  WriteNamed(kThrustReductionHeight, config.ThrustReductionHt);
  WriteNamed(kRouteActive, HasActiveRoute());
  WriteNamed(kDestinationElevation, has_route ? autoflight.dest_elevation : 0);
  WriteNamed(kV1, perf.v1);
  WriteNamed(kVr, perf.vr);
  WriteNamed(kVref, perf.vref);
  WriteNamed(kToFlaps, takeoff_ref.to_flaps);
  WriteNamed(kLandingFlapsSetting, approach_ref.ldg_flaps);
}

void UpdateIntegratedApproach() {
  const RunwayRecord* runway = DestinationRunway();
  const ListRow* approach = SelectedApproach();
  autoflight.zx_fmc_ian_appr = vnav.tod && HasActiveRoute() && runway && approach && IsIntegrated(*approach);
  if (autoflight.zx_fmc_ian_appr) {
    PublishDestinationRunway(*runway);
    TuneApproachNavaid();
  }
  WriteNamed(kFmcIanApproach, autoflight.zx_fmc_ian_appr);
}

// The runway's course, bearing and distance alone, for the approach chosen on the last slot: its navaid is tuned there.
void PublishIntegratedApproachRunway() {
  if (!autoflight.zx_fmc_ian_appr) return;
  if (const RunwayRecord* runway = DestinationRunway()) PublishDestinationRunway(*runway);
}

}  // namespace k40::deck
