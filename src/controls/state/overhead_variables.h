// The overhead panel's switches and lamps: the cockpit sets the switches, the controls act on them, and the server
// registers them.
#pragma once

#include "support/side.h"

namespace k40 {

// Electrics and the lamp test.
inline constexpr char kAnnunOvhdTestx[] = "ZX_annun_ovhd_testX";
inline constexpr char kLampAvailFxpl[] = "ZX_OH_Annun_AVAIL_FXPL";
inline constexpr char kLampAvailFxpr[] = "ZX_OH_Annun_AVAIL_FXPR";
inline constexpr char kLampBatteryHi[] = "ZX_OH_Annun_BAT_HI";
inline constexpr char kLampBatteryIrs[] = "ZX_OH_Annun_BAT_IRS";
inline constexpr char kLampBatteryLo[] = "ZX_OH_Annun_BAT_LO";
inline constexpr char kLampBatteryMed[] = "ZX_OH_Annun_BAT_MED";
inline constexpr char kLampDriveDdl1[] = "ZX_OH_Annun_DRIVE_DDL1";
inline constexpr char kLampDriveDdl2[] = "ZX_OH_Annun_DRIVE_DDL2";
inline constexpr char kLampDriveDdr1[] = "ZX_OH_Annun_DRIVE_DDR1";
inline constexpr char kLampDriveDdr2[] = "ZX_OH_Annun_DRIVE_DDR2";
inline constexpr char kLampFaultApu[] = "ZX_OH_Annun_FAULT_APU";
inline constexpr char kLampOffApul[] = "ZX_OH_Annun_OFF_APUL";
inline constexpr char kLampOffApur[] = "ZX_OH_Annun_OFF_APUR";
inline constexpr char kLampOffBatt[] = "ZX_OH_Annun_OFF_BATT";
inline constexpr char kLampOffCabin[] = "ZX_OH_Annun_OFF_CAB";
inline constexpr char kLampOffGcl1[] = "ZX_OH_Annun_OFF_GCL1";
inline constexpr char kLampOffGcl2[] = "ZX_OH_Annun_OFF_GCL2";
inline constexpr char kLampOffGcr1[] = "ZX_OH_Annun_OFF_GCR1";
inline constexpr char kLampOffGcr2[] = "ZX_OH_Annun_OFF_GCR2";
inline constexpr char kLampOffIfe[] = "ZX_OH_Annun_OFF_IFE";
inline constexpr PerSide<const char*> kApuGeneratorButtons = {"ZX_OH_APU_GEN_LEFT_Button",
                                                              "ZX_OH_APU_GEN_RIGHT_Button"};
inline constexpr char kDriveDisconnectL1Button[] = "ZX_OH_DRVDISC_L1_Button";
inline constexpr char kDriveDisconnectL2Button[] = "ZX_OH_DRVDISC_L2_Button";
inline constexpr char kDriveDisconnectR1Button[] = "ZX_OH_DRVDISC_R1_Button";
inline constexpr char kDriveDisconnectR2Button[] = "ZX_OH_DRVDISC_R2_Button";
inline constexpr char kElectricalApuSwitch[] = "ZX_OH_ELE_APU_Switch";
inline constexpr char kElectricalBatteryButton[] = "ZX_OH_ELE_BAT_Button";
inline constexpr char kElecC1Switch[] = "ZX_OH_ELEC_C1_Switch";
inline constexpr char kElecC2Switch[] = "ZX_OH_ELEC_C2_Switch";
inline constexpr PerSide<const char*> kElecSwitches = {"ZX_OH_ELEC_L_Switch", "ZX_OH_ELEC_R_Switch"};
inline constexpr PerSide<const char*> kForwardExternalPowerButtons = {"ZX_OH_FWDEXTPWR_LEFT_Button",
                                                                      "ZX_OH_FWDEXTPWR_RIGHT_Button"};
inline constexpr char kGeneratorL1GuardSwitch[] = "ZX_OH_GEN_L1_Guard_Switch";
inline constexpr char kGeneratorL2GuardSwitch[] = "ZX_OH_GEN_L2_Guard_Switch";
inline constexpr char kGeneratorR1GuardSwitch[] = "ZX_OH_GEN_R1_Guard_Switch";
inline constexpr char kGeneratorR2GuardSwitch[] = "ZX_OH_GEN_R2_Guard_Switch";
inline constexpr char kGeneratorControlL1Button[] = "ZX_OH_GENCTL_L1_Button";
inline constexpr char kGeneratorControlL2Button[] = "ZX_OH_GENCTL_L2_Button";
inline constexpr char kGeneratorControlR1Button[] = "ZX_OH_GENCTL_R1_Button";
inline constexpr char kGeneratorControlR2Button[] = "ZX_OH_GENCTL_R2_Button";

// Inertial reference and flight controls.
inline constexpr char kLampDiscPfc[] = "ZX_OH_Annun_DISC_PFC";
inline constexpr PerSide<const char*> kIrsSwitches = {"ZX_OH_IRS_LEFT_Switch", "ZX_OH_IRS_RIGHT_Switch"};

// Hydraulics and window heat.
inline constexpr char kLampLehFault[] = "ZX_OH_Annun_LEH_FAULT";
inline constexpr char kLampLehFault2[] = "ZX_OH_Annun_LEH_FAULT2";
inline constexpr char kLampRatPressure[] = "ZX_OH_Annun_RAT_PRESS";
inline constexpr char kLampRehFault[] = "ZX_OH_Annun_REH_FAULT";
inline constexpr char kLampRehFault1[] = "ZX_OH_Annun_REH_FAULT1";
inline constexpr char kLampTalFault[] = "ZX_OH_Annun_TAL_FAULT";
inline constexpr char kLampTarFault[] = "ZX_OH_Annun_TAR_FAULT";
inline constexpr PerSide<const char*> kHydraulicEngineButtons = {"ZX_OH_HYD_L_ENG_Button", "ZX_OH_HYD_R_ENG_Button"};
inline constexpr PerSide<const char*> kPrimaryForwardButtons = {"ZX_OH_PRMY_L_FWD_Button", "ZX_OH_PRMY_R_FWD_Button"};
inline constexpr PerSide<const char*> kPrimarySideButtons = {"ZX_OH_PRMY_L_SIDE_Button", "ZX_OH_PRMY_R_SIDE_Button"};
inline constexpr char kRatGuardSwitch[] = "ZX_OH_RAT_Guard_Switch";
inline constexpr char kWindowHeatLeftForwardButton[] = "ZX_OH_WH_LFWD_Button";
inline constexpr char kWindowHeatRightForwardButton[] = "ZX_OH_WH_RFWD_Button";

// Fuel.
inline constexpr char kLampFaplPressure[] = "ZX_OH_Annun_FAPL_PRESS";
inline constexpr char kLampFaprPressure[] = "ZX_OH_Annun_FAPR_PRESS";
inline constexpr char kLampFcpValve[] = "ZX_OH_Annun_FCP_VALVE";
inline constexpr char kLampFcplPressure[] = "ZX_OH_Annun_FCPL_PRESS";
inline constexpr char kLampFcprPressure[] = "ZX_OH_Annun_FCPR_PRESS";
inline constexpr char kLampFddOff[] = "ZX_OH_Annun_FDD_OFF";
inline constexpr char kLampFfplPressure[] = "ZX_OH_Annun_FFPL_PRESS";
inline constexpr char kLampFfprPressure[] = "ZX_OH_Annun_FFPR_PRESS";
inline constexpr char kLeftPumpAftButton[] = "ZX_OH_LPUMP_AFT_Button";
inline constexpr char kLeftPumpForwardButton[] = "ZX_OH_LPUMP_FWD_Button";
inline constexpr PerSide<const char*> kNozzleGuardSwitches = {"ZX_OH_NZL_L_Guard_Switch", "ZX_OH_NZL_R_Guard_Switch"};
inline constexpr char kNozzleRightButton[] = "ZX_OH_NZL_R_Button";
inline constexpr char kRightPumpAftButton[] = "ZX_OH_RPUMP_AFT_Button";
inline constexpr char kRightPumpForwardButton[] = "ZX_OH_RPUMP_FWD_Button";

// Fire protection and engine control.
inline constexpr char kLampCargotOff[] = "ZX_OH_Annun_CARGOT_OFF";
inline constexpr char kCfaAftButton[] = "ZX_OH_CFA_AFT_Button";
inline constexpr char kCfaDischargeButton[] = "ZX_OH_CFA_DISCH_Button";
inline constexpr char kCfaForwardButton[] = "ZX_OH_CFA_FWD_Button";
inline constexpr char kDischargeGuardSwitch[] = "ZX_OH_DISCH_Guard_Switch";
inline constexpr PerSide<const char*> kEngineControlGuardSwitches = {"ZX_OH_ECC_L_Guard_Switch",
                                                                     "ZX_OH_ECC_R_Guard_Switch"};
inline constexpr char kFireOhtestButton[] = "ZX_OH_FIRE_OHTEST_Button";

// Cabin, lights, oxygen and air.
inline constexpr char kAcVentButton[] = "ZX_OH_AC_VENT_Button";
inline constexpr char kLampAcventAltn[] = "ZX_OH_Annun_ACVENT_ALTN";
inline constexpr char kLampOvaftMan[] = "ZX_OH_Annun_OVAFT_MAN";
inline constexpr char kLampOvfwdMan[] = "ZX_OH_Annun_OVFWD_MAN";
inline constexpr char kLampPoxyOn[] = "ZX_OH_Annun_POXY_ON";
inline constexpr char kBulkButton[] = "ZX_OH_Bulk_Button";
inline constexpr char kCabinUtilityButton[] = "ZX_OH_CAB_UTIL_Button";
inline constexpr char kCabinTemperatureSwitch[] = "ZX_OH_CABIN_Temp_Switch";
inline constexpr char kEmergencyLightsCover[] = "ZX_OH_EMER_LTS_Safety_Switch";
inline constexpr char kEmergencyLightsSwitch[] = "ZX_OH_EMER_LTS_Switch";
inline constexpr char kFdDoorButton[] = "ZX_OH_FD_DOOR_Button";
inline constexpr char kFlightDeckTemperatureSwitch[] = "ZX_OH_FLTDK_Temp_Switch";
inline constexpr char kForwardCargoAcButton[] = "ZX_OH_FWDCARGO_AC_Button";
inline constexpr char kForwardCargoFlowSwitch[] = "ZX_OH_FWDCARGO_FLOW_Switch";
inline constexpr char kHumidifierButton[] = "ZX_OH_Humid_Button";
inline constexpr char kLightBeaconButton[] = "ZX_OH_LT_BEACON_Button";
inline constexpr char kLightLogoButton[] = "ZX_OH_LT_LOGO_Button";
inline constexpr char kLightNavButton[] = "ZX_OH_LT_NAV_Button";
inline constexpr char kLightStrobeSwitch[] = "ZX_OH_LT_STROBE_Switch";
inline constexpr char kLightTaxiSwitch[] = "ZX_OH_LT_TAXI_Switch";
inline constexpr char kLightWingButton[] = "ZX_OH_LT_WING_Button";
inline constexpr char kPassengerOxygenButton[] = "ZX_OH_PASS_OXY1_Button";
inline constexpr char kPassengerSeatsButton[] = "ZX_OH_PASS_SEATS_Button";
inline constexpr char kPassengerOxygenGuardSwitch[] = "ZX_OH_PASSOXY_Guard_Switch";
inline constexpr char kSeatbeltSignSwitch[] = "ZX_OH_SEATB_SIGN_Switch";
inline constexpr char kStormButton[] = "ZX_OH_STORM_Button";
inline constexpr char kOverheadTextButton[] = "ZX_OH_TEXT";
inline constexpr PerSide<const char*> kTrimAirButtons = {"ZX_OH_TRIMAIR_L_Button", "ZX_OH_TRIMAIR_R_Button"};
inline constexpr char kVentGuardSwitch[] = "ZX_OH_VENT_Guard_Switch";

}  // namespace k40
