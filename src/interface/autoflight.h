// The autoflight's modes and targets, and the flight management's guidance that the autoflight follows.
#pragma once

#include "support/side.h"

namespace k40 {

// Modes and engagement: the second module's autoflight writes them; the main module shows them and hands over the
// crew's clicks.
inline constexpr char kApEnvelopeProt[] = "ap_envelope_prot";
inline constexpr char kApLatMode[] = "ap_lat_mode";
inline constexpr char kApLatModeArmed[] = "ap_lat_mode_armed";
inline constexpr char kLateralModeRequest[] = "ap_lat_mode_clicked";
inline constexpr char kApMaster[] = "ap_master";
inline constexpr char kApDisconnect[] = "ap_master_disconnect";
inline constexpr PerSide<const char*> kApMasters = {"ap_master_l", "ap_master_r"};
inline constexpr char kApVertMode[] = "ap_vert_mode";
inline constexpr char kApVertModeArmed[] = "ap_vert_mode_armed";
inline constexpr char kVerticalModeRequest[] = "ap_vert_mode_clicked";
inline constexpr char kAtArmedLeft[] = "at_armed_left";
inline constexpr char kAtArmedRight[] = "at_armed_right";
inline constexpr char kAtDisc[] = "at_disc";
inline constexpr char kAtMode[] = "at_mode";
inline constexpr char kAtModeClicked[] = "at_mode_clicked";
inline constexpr char kAltitudeAlert[] = "zx_altitude_alert";
inline constexpr PerSide<const char*> kApEngaged = {"ZX_ap_master_l", "ZX_ap_master_r"};
inline constexpr char kMachStatus[] = "zx_mach_status";
inline constexpr char kSpeedInterventionActive[] = "zx_spd_intv_active";

// Guidance: the main module's flight management writes the targets, and the second module's autoflight flies them.
inline constexpr char kFmsCrossAtElev[] = "fms_cross_at_elev";
inline constexpr char kLnavHeading[] = "lnav_hdg";
inline constexpr char kVnavFpa[] = "vnav_fpa";
inline constexpr char kVnavSpeed[] = "vnav_spd";
inline constexpr char kVnavVertDev[] = "vnav_vert_dev";
inline constexpr char kCrosstrackErrorDistance[] = "xtk_err_dist";
inline constexpr char kAccelHeight[] = "zx_accel_ht";
inline constexpr char kRouteNextWaypointAngle[] = "zx_fpln_next_wpt_angle";
inline constexpr char kThrustReductionHeight[] = "zx_thrust_reduction_ht";

// Approach: the main module writes the destination runway and the approach's needles; the second module flies them.
inline constexpr char kDestinationElevation[] = "zx_dest_elev";
inline constexpr char kDestinationRunwayFac[] = "zx_dest_rwy_fac";
inline constexpr char kDestinationRunwayNm[] = "zx_dest_rwy_nm";
inline constexpr char kDestinationRunwayTrk[] = "zx_dest_rwy_trk";
inline constexpr char kFmcIanApproach[] = "zx_fmc_ian_appr";
inline constexpr char kIanFacNeedle[] = "zx_ian_fac_needle";
inline constexpr char kIanGpNeedle[] = "zx_ian_gp_needle";

}  // namespace k40
