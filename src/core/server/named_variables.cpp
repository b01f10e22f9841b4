/*
 * Registers and unregisters, by name, the variables that the host's variable service holds for
 * this module. Both functions walk the same table and then the keypad names of each side, so the
 * two sets match as long as KeypadVariables gives the same names on both occasions. Neither
 * function remembers whether it has run: the server gauge guards them with its server_installed
 * flag, which keeps its calls in pairs. Both go through the host pointer without testing it, so it
 * has to be set before either is called.
 */
#include "core/server/named_variables.h"

#include <string>
#include <string_view>

#include "cdu/keypad.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

// The keypads' keys are registered from the keypad's own table.
// clang-format off
constexpr std::string_view kNamedVariables[] = {
    // Power and autopilot state for the cockpit model
    "ext_power_avail", "ext_power_avail_clicked", "battery_button", "battery_button_clicked", "apu_switch",
    "apu_switch_clicked", "power_level", "capt_inb_startup_cnt", "ap_master_l", "ap_master_r",
    // Overhead: inertial reference and electrical
    "ZX_OH_HDG_REF_Button", "ZX_OH_IRS_LEFT_Switch", "ZX_OH_Annun_BAT_IRS", "ZX_OH_IRS_RIGHT_Switch",
    "ZX_OH_PFC_Safety_Switch", "ZX_OH_PFC_G_Switch", "ZX_OH_Annun_DISC_PFC", "ZX_OH_PASS_SEATS_Button",
    "ZX_OH_CAB_UTIL_Button", "ZX_OH_Annun_OFF_IFE", "ZX_OH_Annun_OFF_CAB", "ZX_OH_ELE_BAT_Button",
    "ZX_OH_Annun_OFF_BATT", "ZX_OH_Annun_FAULT_APU", "ZX_OH_ELE_APU_Switch", "ZX_OH_APU_GEN_LEFT_Button",
    "ZX_OH_APU_GEN_RIGHT_Button", "ZX_OH_Annun_OFF_APUL", "ZX_OH_Annun_OFF_APUR", "ZX_OH_Annun_AVAIL_FXPL",
    "ZX_OH_Annun_AVAIL_FXPR", "ZX_OH_FWDEXTPWR_LEFT_Button", "ZX_OH_FWDEXTPWR_RIGHT_Button", "ZX_OH_GENCTL_L1_Button",
    "ZX_OH_GENCTL_L2_Button", "ZX_OH_GENCTL_R1_Button", "ZX_OH_GENCTL_R2_Button", "ZX_OH_Annun_OFF_GCL1",
    "ZX_OH_Annun_OFF_GCL2", "ZX_OH_Annun_OFF_GCR1", "ZX_OH_Annun_OFF_GCR2", "ZX_OH_DRVDISC_L1_Button",
    "ZX_OH_GEN_L1_Guard_Switch", "ZX_OH_DRVDISC_L2_Button", "ZX_OH_GEN_L2_Guard_Switch", "ZX_OH_DRVDISC_R1_Button",
    "ZX_OH_GEN_R1_Guard_Switch", "ZX_OH_DRVDISC_R2_Button", "ZX_OH_GEN_R2_Guard_Switch", "ZX_OH_Annun_DRIVE_DDL1",
    "ZX_OH_Annun_DRIVE_DDL2", "ZX_OH_Annun_DRIVE_DDR1", "ZX_OH_Annun_DRIVE_DDR2", "ZX_annun_ovhd_testX",
    "ZX_OH_Annun_BAT_HI", "ZX_OH_Annun_BAT_MED", "ZX_OH_Annun_BAT_LO", "ZX_OH_TOWER_PWR_Button",
    // Overhead: oxygen, window heat and hydraulics
    "ZX_OH_FD_DOOR_Button", "ZX_OH_PASS_OXY1_Button", "ZX_OH_PASSOXY_Guard_Switch", "ZX_OH_Annun_POXY_ON",
    "ZX_OH_WH_LFWD_Button", "ZX_OH_WH_RFWD_Button", "ZX_OH_PRMY_L_SIDE_Button", "ZX_OH_PRMY_L_FWD_Button",
    "ZX_OH_PRMY_R_FWD_Button", "ZX_OH_PRMY_R_SIDE_Button", "ZX_OH_HYD_RAT_Button", "ZX_OH_RAT_Guard_Switch",
    "ZX_OH_Annun_RAT_PRESS", "ZX_OH_Annun_RAT_UNLKD", "ZX_OH_HYD_L_ENG_Button", "ZX_OH_HYD_R_ENG_Button",
    "ZX_OH_ELEC_L_Switch", "ZX_OH_ELEC_C1_Switch", "ZX_OH_ELEC_C2_Switch", "ZX_OH_ELEC_R_Switch",
    "ZX_OH_Annun_LEH_FAULT", "ZX_OH_Annun_REH_FAULT", "ZX_OH_Annun_REH_FAULT1", "ZX_OH_Annun_LEH_FAULT2",
    // Overhead: signs and exterior lights
    "ZX_OH_CAB_CHM_Button", "ZX_OH_SEATB_SIGN_Switch", "ZX_OH_STORM_Button", "ZX_OH_TEXT", "ZX_OH_LDG_LEFT_Switch",
    "ZX_OH_LDG_RIGHT_Switch", "ZX_OH_LDG_NSE_Switch", "ZX_OH_LT_L_RWYTF_Switch", "ZX_OH_LT_R_RWYTF_Switch",
    "ZX_OH_LT_TAXI_Switch", "ZX_OH_LT_STROBE_Switch",
    // Overhead: fire protection and engines
    "ZX_OH_CFA_FWD_Button", "ZX_OH_CFA_AFT_Button", "ZX_OH_FIRE_OHTEST_Button", "ZX_OH_CFA_DISCH_Button",
    "ZX_OH_DISCH_Guard_Switch", "ZX_OH_ECC_L_Button", "ZX_OH_ECC_L_Guard_Switch", "ZX_OH_ECC_R_Button",
    "ZX_OH_ECC_R_Guard_Switch", "ZX_OH_ENG_L_START_Switch", "ZX_OH_ENG_R_START_Switch", "ZX_ENG_TYPE_RR",
    "ZX_FMC_Flex_Temp",
    // Overhead: fuel
    "ZX_OH_NZL_L_Button", "ZX_OH_NZL_L_Guard_Switch", "ZX_OH_NZL_R_Button", "ZX_OH_NZL_R_Guard_Switch",
    "ZX_OH_FUEL_ARM_Button", "ZX_OH_LPUMP_FWD_Button", "ZX_OH_Annun_FFPL_PRESS", "ZX_OH_LPUMP_AFT_Button",
    "ZX_OH_Annun_FAPL_PRESS", "ZX_OH_Annun_FCP_VALVE", "ZX_OH_FUEL_CROSSFEED_Button", "ZX_OH_RPUMP_FWD_Button",
    "ZX_OH_Annun_FFPR_PRESS", "ZX_OH_RPUMP_AFT_Button", "ZX_OH_Annun_FAPR_PRESS", "ZX_OH_CNTRPUMP_L_Button",
    "ZX_OH_CNTRPUMP_R_Button", "ZX_OH_Annun_FCPL_PRESS", "ZX_OH_Annun_FCPR_PRESS", "ZX_OH_FUEL_BALANCE_Button",
    "ZX_OH_Annun_FBB_FAULT",
    // Overhead: anti-ice, lights and air
    "ZX_OH_WING_ANTICE_Switch", "ZX_OH_AI_L_ENG_Switch", "ZX_OH_AI_R_ENG_Switch", "ZX_OH_LT_BEACON_Button",
    "ZX_OH_LT_NAV_Button", "ZX_OH_LT_LOGO_Button", "ZX_OH_LT_WING_Button", "ZX_annun_ovhd_test", "ZX_OH_Humid_Button",
    "ZX_OH_FWDCARGO_FLOW_Switch", "ZX_OH_FWDCARGO_AC_Button", "ZX_OH_Bulk_Button", "ZX_OH_EQPCOOL_FWD_Button",
    "ZX_OH_EQPCOOL_AFT_Button", "ZX_OH_RECIRC_UPP_Button", "ZX_OH_RECIRC_LOW_Button", "ZX_OH_FLTDK_Temp_Switch",
    "ZX_OH_CABIN_Temp_Switch", "ZX_OH_AC_LPACK_Button", "ZX_OH_TRIMAIR_L_Button", "ZX_OH_TRIMAIR_R_Button",
    "ZX_OH_AC_RPACK_Button", "ZX_OH_AC_VENT_Button", "ZX_OH_VENT_Guard_Switch", "ZX_OH_OV_FWD_Button",
    "ZX_OH_OV_AFT_Button",
    // Glareshield
    "ZX_MCP_L_RANGE_Knob", "ZX_MCP_R_RANGE_Knob", "at_armed_left", "at_armed_right", "ap_vert_mode_clicked",
    "ap_lat_mode_clicked", "ZX_MCP_L_RNG_CTR_Button", "ZX_MCP_L_NDMAP_Knob", "ZX_MCP_IAS_MACH_Button",
    // Display selection
    "ZX_MCP_L_MFD_L_Button", "ZX_MCP_L_MFD_R_Button", "ZX_MCP_R_MFD_L_Button", "ZX_MCP_R_MFD_R_Button",
    "ZX_MCP_L_MFD_L_GREEN", "ZX_MCP_L_MFD_R_GREEN", "ZX_MCP_R_MFD_L_GREEN", "ZX_MCP_R_MFD_R_GREEN",
    "ZX_MCP_L_SYS_Button", "ZX_MCP_L_CDU_Button", "ZX_MCP_L_INFO_Button", "ZX_MCP_L_CHKL_Button",
    "ZX_MCP_L_COMM_Button", "ZX_MCP_L_ND_Button", "ZX_MCP_L_EICAS_Button", "ZX_MCP_R_SYS_Button", "ZX_MCP_R_CDU_Button",
    "ZX_MCP_R_INFO_Button", "ZX_MCP_R_CHKL_Button", "ZX_MCP_R_COMM_Button", "ZX_MCP_R_ND_Button",
    "ZX_MCP_R_EICAS_Button", "ZX_FMC_L_SYS_Button", "ZX_FMC_L_CDU_Button", "ZX_FMC_L_INFO_Button",
    "ZX_FMC_L_CHKL_Button", "ZX_FMC_L_COMM_Button", "ZX_FMC_L_ND_Button", "ZX_FMC_R_SYS_Button", "ZX_FMC_R_CDU_Button",
    "ZX_FMC_R_INFO_Button", "ZX_FMC_R_CHKL_Button", "ZX_FMC_R_COMM_Button", "ZX_FMC_R_ND_Button",
    // Forward panel and pedestal
    "ZX_MAIN_PFD_MFD_L_Switch", "ZX_MCP_L_MTRS_Button", "ZX_AFT_FD_DOOR_Switch", "ZX_AFT_OBS_Audio_Switch",
    "ZX_THQ_Altn_flpas_Switch", "ZX_OH_GND_TEST_Switch",
    // Values exchanged with the second module and the cockpit model
    "ap_vert_mode", "ap_lat_mode", "ap_vert_mode_armed", "ap_lat_mode_armed", "at_mode", "at_armed", "lnav_hdg",
    "vnav_fpa", "vnav_spd", "ZX_Eng1_N1_calc", "ZX_Eng2_N1_calc", "ZX_OH_Annun_CARGOT_OFF", "zx_hyd_press_l",
    "zx_hyd_press_c", "zx_hyd_press_r", "zx_fuel_press_l_fwd", "zx_fuel_press_l_aft",
    "zx_fuel_press_l_ctr", "zx_fuel_press_r_fwd", "zx_fuel_press_r_aft", "zx_fuel_press_r_ctr", "zx_apu_rpm", "zx_dest_rwy_fac", "zx_dest_rwy_trk", "zx_dest_rwy_nm",
    "zx_dest_elev", "zx_fmc_ian_appr", "zx_ian_fac_needle", "zx_ian_gp_needle", "fms_cross_at_elev", "vnav_vert_dev",
    "zxk40_variant", "zx_thrust_limit", "zx_fpln_next_wpt_angle", "xtk_err_dist", "xtk_err_dir", "ZX_MCP_L_FD_Switch",
    "zx_efb_flex_temp", "zx_efb_to_thrust", "zx_fpln_active", "zx_dest_dist", "zx_cdu_preflt_compl", "zx_V1", "zx_VR",
    "zx_VREF", "zx_to_flaps", "zx_landing_flaps", "zx_open_checklist", "zx_select_checklist_item",
    "ZX_CAPT_CDU_KEYPRESS", "ZX_FO_CDU_KEYPRESS",
};
// clang-format on

}  // namespace

// Runs from InstallServer, which several gauge services reach, but which returns at once while
// server_installed is set; the names are therefore registered once for all SERVER gauges rather
// than once for each. A direct call from elsewhere would bypass that flag and register the names a
// second time.
void RegisterNamedVariables() {
  // The array takes its length from its initialiser, so a new variable needs just one entry in the
  // table, and both functions pick it up. The names are plain text that the compiler can't check
  // against the spelling used on the other side; a mistyped one still builds.
  for (const std::string_view name : kNamedVariables) host->variables->Register(name);
  for (const Side side : kSides) {
    // Keypad names come as strings from a call made for each side, so a key added to the keypad's
    // table needs no change here. The list is used within this loop and not stored, which is why
    // unregistration asks for it again.
    for (const std::string& name : KeypadVariables(side)) host->variables->Register(name);
  }
}

// Can be followed by a fresh registration within the same run. server_killed starts out true, so
// if an install service has already registered the names, the first Connect unregisters them here
// through ShutdownServer and registers them again through InstallServer. A later Connect finds
// server_killed false and leaves them alone, until a PreKill sets it again.
void UnregisterNamedVariables() {
  // ShutdownServer removes the key handler before this runs, so the names go away after the module
  // has stopped listening for key events.
  for (const std::string_view name : kNamedVariables) host->variables->Unregister(name);
  for (const Side side : kSides) {
    // If KeypadVariables gave fewer names now than at registration, the missing ones would stay
    // registered after shutdown; its result must not depend on anything that changes while the
    // module runs.
    for (const std::string& name : KeypadVariables(side)) host->variables->Unregister(name);
  }
}

}  // namespace k40::deck
