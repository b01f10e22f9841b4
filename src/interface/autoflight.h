// The autoflight's modes and targets, and the flight management's guidance that the autoflight follows.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Modes and engagement: the second module's autoflight writes them; the main module shows them and hands over the
// crew's clicks.
inline constexpr NamedVariable kApEnvelopeProt = "ap_envelope_prot";
inline constexpr NamedVariable kApLatMode = "ap_lat_mode";
inline constexpr NamedVariable kApLatModeArmed = "ap_lat_mode_armed";
inline constexpr NamedVariable kLateralModeRequest = "ap_lat_mode_clicked";
inline constexpr NamedVariable kApMaster = "ap_master";
inline constexpr NamedVariable kApDisconnect = "ap_master_disconnect";
inline constexpr PerSide<NamedVariable> kApMasters = {"ap_master_l", "ap_master_r"};
inline constexpr NamedVariable kApVertMode = "ap_vert_mode";
inline constexpr NamedVariable kApVertModeArmed = "ap_vert_mode_armed";
inline constexpr NamedVariable kVerticalModeRequest = "ap_vert_mode_clicked";
inline constexpr NamedVariable kAtArmedLeft = "at_armed_left";
inline constexpr NamedVariable kAtArmedRight = "at_armed_right";
inline constexpr NamedVariable kAtDisc = "at_disc";
inline constexpr NamedVariable kAtMode = "at_mode";
inline constexpr NamedVariable kAtModeClicked = "at_mode_clicked";
inline constexpr NamedVariable kAltitudeAlert = "zx_altitude_alert";
inline constexpr PerSide<NamedVariable> kApEngaged = {"ZX_ap_master_l", "ZX_ap_master_r"};
inline constexpr NamedVariable kMachStatus = "zx_mach_status";
inline constexpr NamedVariable kSpeedInterventionActive = "zx_spd_intv_active";

// Guidance: the main module's flight management writes the targets, and the second module's autoflight flies them.
inline constexpr NamedVariable kFmsCrossAtElev = "fms_cross_at_elev";
inline constexpr NamedVariable kLnavHeading = "lnav_hdg";
// The simulated time, in seconds of the modules' clock, of the moment for which the heading was worked out; none for
// one worked out as the frame left the aircraft.
inline constexpr NamedVariable kLnavHeadingMoment = "lnav_hdg_moment";
inline constexpr double kNoHeadingMoment = -1;  // lnav_hdg_moment
inline constexpr NamedVariable kVnavFpa = "vnav_fpa";
inline constexpr NamedVariable kVnavSpeed = "vnav_spd";
inline constexpr NamedVariable kVnavVertDev = "vnav_vert_dev";
inline constexpr NamedVariable kCrosstrackErrorDistance = "xtk_err_dist";
inline constexpr NamedVariable kAccelHeight = "zx_accel_ht";
inline constexpr NamedVariable kRouteNextWaypointAngle = "zx_fpln_next_wpt_angle";
inline constexpr NamedVariable kThrustReductionHeight = "zx_thrust_reduction_ht";

// Approach: the main module writes the destination runway and the approach's needles; the second module flies them.
inline constexpr NamedVariable kDestinationElevation = "zx_dest_elev";
inline constexpr NamedVariable kDestinationRunwayFac = "zx_dest_rwy_fac";
inline constexpr NamedVariable kDestinationRunwayNm = "zx_dest_rwy_nm";
inline constexpr NamedVariable kDestinationRunwayTrk = "zx_dest_rwy_trk";
inline constexpr NamedVariable kFmcIanApproach = "zx_fmc_ian_appr";
inline constexpr NamedVariable kIanFacNeedle = "zx_ian_fac_needle";
inline constexpr NamedVariable kIanGpNeedle = "zx_ian_gp_needle";

}  // namespace k40
