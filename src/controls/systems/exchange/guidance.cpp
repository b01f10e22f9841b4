#include <algorithm>
#include <string_view>
#include <utility>

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "common/config.h"
#include "common/conversions.h"
#include "controls/state.h"
#include "controls/systems/exchange/exchange.h"
#include "controls/systems/flight/flight.h"
#include "fmc/headings.h"
#include "fmc/state.h"
#include "fmc/vnav/speed_target.h"
#include "interface/own_aircraft.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "platform/variables.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kNoGuidance = 999;
constexpr double kLargestDeviationFt = 9000;
constexpr std::string_view kIntegratedApproachKinds[] = {"RNV", "GPS", "GLS", "VOR", "VDM", "TAC"};

double LnavHeading() {
  if (!HasActiveRoute()) return kNoGuidance;
  return holding.InPattern() ? holding.hold_heading_cmd : lnav.fms_heading;
}

double VnavPathAngle() {
  if (route.stpos == kNoLeg || !vnav.toc) return kNoGuidance;
  return vnav.tod ? config.DescFpa : 0;
}

int VnavDeviation() {
  const bool on_path = vnav.vnav_engaged && route.stpos != kNoLeg && HasActiveRoute() && vnav.toc && vnav.tod;
  return on_path ? Truncate(LimitMagnitude(flight.plane_alt - vnav.desc_grad_alt, kLargestDeviationFt)) : 0;
}

bool IsIntegrated(const ListRow& approach) {
  return std::ranges::any_of(kIntegratedApproachKinds, [&](auto kind) { return approach.text.starts_with(kind); });
}

void PublishDestinationRunway(const RunwayRecord& runway) {
  const DistanceCourse to_threshold = GreatCircleDistanceCourse(flight.plane_pos, runway.pos);
  const double approach_course = active_approach.final_appr_crs;
  autoflight.dest_elevation = airports.fmc_arrival_airport.elevation_ft;
  WriteNamed("zx_dest_rwy_fac", approach_course > -1 ? approach_course : runway.course);
  WriteNamed("zx_dest_rwy_trk", ToMagnetic(to_threshold.course));
  WriteNamed("zx_dest_rwy_nm", to_threshold.distance);
  WriteNamed("zx_dest_elev", autoflight.dest_elevation);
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
  constexpr double kGuidanceSettleSeconds = 1;
  if (autoflight.lnav_hdg == kNoGuidance) {
    autoflight.guidance_since_s = -1;
    return;
  }
  if (autoflight.guidance_since_s < 0) autoflight.guidance_since_s = ReadSimTime();
  if (ReadSimTime() - autoflight.guidance_since_s < kGuidanceSettleSeconds) return;
  if (std::exchange(autoflight.lnav_press_owed, false)) {
    WriteNamed("ap_lat_mode_clicked", static_cast<int>(LatMode::Lnav));
  }
  if (std::exchange(autoflight.vnav_press_owed, false)) {
    WriteNamed("ap_vert_mode_clicked", static_cast<int>(VertMode::VnavSpd));
  }
}

}  // namespace

void PublishCrossTrack() {
  if (route.stpos == kNoLeg) return;
  WriteNamed("xtk_err_dist", lnav.cross_track_error);
  WriteNamed("xtk_err_dir", lnav.cross_track_side == Side::Left ? 1 : 2);
}

// The displays get what the variables held, since the second module writes them too.
void PublishGuidanceTargets() {
  autoflight.lnav_hdg = ReadNamed("lnav_hdg");
  autoflight.vnav_spd = ReadNamed("vnav_spd");
  WriteNamed("lnav_hdg", LnavHeading());
  WriteNamed("vnav_fpa", VnavPathAngle());
  WriteNamed("vnav_spd", VnavSpeed());
  PressOwedRouteModes();
}

void PublishPathValues() {
  autoflight.vnav_vert_dev = VnavDeviation();
  WriteNamed("vnav_vert_dev", autoflight.vnav_vert_dev);
  WriteNamed("fms_cross_at_elev", vnav.cross_at_elev);
  WriteNamed("zx_fpln_next_wpt_angle", lnav.next_wpt_angle);
}

void PublishRouteAndTakeoffData() {
  const bool has_route = route.fms_fpln_active != RouteState::None;
  WriteNamed("zx_accel_ht", config.AccelHt);
  WriteNamed("zx_thrust_reduction_ht", config.ThrustReductionHt);
  WriteNamed("zx_fpln_active", HasActiveRoute());
  WriteNamed("zx_dest_dist", has_route ? progress.dist_to_dest : 0);
  WriteNamed("zx_dest_elev", has_route ? autoflight.dest_elevation : 0);
  WriteNamed("zx_cdu_preflt_compl", static_cast<int>(phase_flags.takeoff_data_state));
  WriteNamed("zx_v1", perf.v1);
  WriteNamed("zx_vr", perf.vr);
  WriteNamed("zx_vref", perf.vref);
  WriteNamed("zx_to_flaps", takeoff_ref.to_flaps);
  WriteNamed("zx_landing_flaps", approach_ref.ldg_flaps);
}

void UpdateIntegratedApproach() {
  const RunwayRecord* runway = DestinationRunway();
  const ListRow* approach = SelectedApproach();
  autoflight.zx_fmc_ian_appr = vnav.tod && HasActiveRoute() && runway && approach && IsIntegrated(*approach);
  if (autoflight.zx_fmc_ian_appr) {
    PublishDestinationRunway(*runway);
    TuneApproachNavaid();
  }
  WriteNamed("zx_fmc_ian_appr", autoflight.zx_fmc_ian_appr);
}

}  // namespace k40::deck
