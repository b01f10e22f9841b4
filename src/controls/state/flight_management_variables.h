// What the flight management hands to the cockpit model, and the CDUs' keys.
#pragma once

#include "platform/variables.h"

namespace k40 {

// The CDUs' key presses from the cockpit.
inline constexpr NamedVariable kCaptainCduKeypress = "ZX_CAPT_CDU_KEYPRESS";
inline constexpr NamedVariable kFirstOfficerCduKeypress = "ZX_FO_CDU_KEYPRESS";

// Take-off speeds and flaps, the route and the crosstrack: written by the controls, read by the cockpit model.
inline constexpr NamedVariable kCrosstrackErrorDir = "xtk_err_dir";
inline constexpr NamedVariable kCduPreflightComplete = "zx_cdu_preflt_compl";
inline constexpr NamedVariable kDestinationDistance = "zx_dest_dist";
inline constexpr NamedVariable kRouteActive = "zx_fpln_active";
inline constexpr NamedVariable kLandingFlapsSetting = "zx_landing_flaps";
inline constexpr NamedVariable kToFlaps = "zx_to_flaps";
inline constexpr NamedVariable kV1 = "zx_V1";
inline constexpr NamedVariable kVr = "zx_VR";
inline constexpr NamedVariable kVref = "zx_VREF";

}  // namespace k40
