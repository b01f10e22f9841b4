// What the flight management hands to the cockpit model, and the CDUs' keys.
#pragma once

namespace k40 {

// The CDUs' key presses from the cockpit.
inline constexpr char kCaptainCduKeypress[] = "ZX_CAPT_CDU_KEYPRESS";
inline constexpr char kFirstOfficerCduKeypress[] = "ZX_FO_CDU_KEYPRESS";

// Take-off speeds and flaps, the route and the crosstrack: written by the controls, read by the cockpit model.
inline constexpr char kCrosstrackErrorDir[] = "xtk_err_dir";
inline constexpr char kCduPreflightComplete[] = "zx_cdu_preflt_compl";
inline constexpr char kDestinationDistance[] = "zx_dest_dist";
inline constexpr char kRouteActive[] = "zx_fpln_active";
inline constexpr char kLandingFlapsSetting[] = "zx_landing_flaps";
inline constexpr char kToFlaps[] = "zx_to_flaps";
inline constexpr char kV1[] = "zx_V1";
inline constexpr char kVr[] = "zx_VR";
inline constexpr char kVref[] = "zx_VREF";

}  // namespace k40
