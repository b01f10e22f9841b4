// The overhead panel's switches and lamps: the cockpit sets the switches, the controls act on them, and the server
// registers them.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Electrics and the lamp test.
inline constexpr NamedVariable kOverheadTestButton = "ZX_annun_ovhd_testX";
// The quoted text is what the cockpit and the controls have in common. A constant can be renamed
// freely, but a changed string points at another variable.
inline constexpr NamedVariable kLampAvailFxpl = "ZX_OH_Annun_AVAIL_FXPL";
inline constexpr NamedVariable kLampAvailFxpr = "ZX_OH_Annun_AVAIL_FXPR";
inline constexpr NamedVariable kLampBatteryHi = "ZX_OH_Annun_BAT_HI";
inline constexpr NamedVariable kLampBatteryIrs = "ZX_OH_Annun_BAT_IRS";
inline constexpr NamedVariable kLampBatteryLo = "ZX_OH_Annun_BAT_LO";
inline constexpr NamedVariable kLampBatteryMed = "ZX_OH_Annun_BAT_MED";
inline constexpr NamedVariable kLampDriveDdl1 = "ZX_OH_Annun_DRIVE_DDL1";
inline constexpr NamedVariable kLampDriveDdl2 = "ZX_OH_Annun_DRIVE_DDL2";
inline constexpr NamedVariable kLampDriveDdr1 = "ZX_OH_Annun_DRIVE_DDR1";
inline constexpr NamedVariable kLampDriveDdr2 = "ZX_OH_Annun_DRIVE_DDR2";
// TestApuFaultLamp in apu.cpp writes 0 here once, in the pass that ends the lamp's test.
inline constexpr NamedVariable kLampFaultApu = "ZX_OH_Annun_FAULT_APU";
inline constexpr NamedVariable kLampOffApul = "ZX_OH_Annun_OFF_APUL";
inline constexpr NamedVariable kLampOffApur = "ZX_OH_Annun_OFF_APUR";
inline constexpr NamedVariable kLampOffBatt = "ZX_OH_Annun_OFF_BATT";
inline constexpr NamedVariable kLampOffCabin = "ZX_OH_Annun_OFF_CAB";
// Each generator has names of its own, side letter first and then number. In electrical.cpp the
// number becomes an index from zero, so L1 is electrical.gen.left[0].
inline constexpr NamedVariable kLampOffGcl1 = "ZX_OH_Annun_OFF_GCL1";
inline constexpr NamedVariable kLampOffGcl2 = "ZX_OH_Annun_OFF_GCL2";
inline constexpr NamedVariable kLampOffGcr1 = "ZX_OH_Annun_OFF_GCR1";
inline constexpr NamedVariable kLampOffGcr2 = "ZX_OH_Annun_OFF_GCR2";
inline constexpr NamedVariable kLampOffIfe = "ZX_OH_Annun_OFF_IFE";
// The left name stands first, as in each pair of this file. Code that indexes a pair by Side
// depends on that order, and swapped strings would still compile.
inline constexpr PerSide<NamedVariable> kApuGeneratorButtons = {"ZX_OH_APU_GEN_LEFT_Button",
                                                                "ZX_OH_APU_GEN_RIGHT_Button"};
// While a generator's drvdisc_button is set, IsDriven in electrical.cpp counts the generator as
// not driven, however fast its engine turns.
inline constexpr NamedVariable kDriveDisconnectL1Button = "ZX_OH_DRVDISC_L1_Button";
inline constexpr NamedVariable kDriveDisconnectL2Button = "ZX_OH_DRVDISC_L2_Button";
inline constexpr NamedVariable kDriveDisconnectR1Button = "ZX_OH_DRVDISC_R1_Button";
inline constexpr NamedVariable kDriveDisconnectR2Button = "ZX_OH_DRVDISC_R2_Button";
// The position does not change by the crew's hand alone: SpringBackFromStart in apu.cpp moves
// apu.apu_switch from Start back to On and publishes it.
inline constexpr NamedVariable kElectricalApuSwitch = "ZX_OH_ELE_APU_Switch";
// SynchroniseBatterySwitch in electrical.cpp may move electrical.battery_button once, soon after
// the first frame, to agree with the host's battery master.
inline constexpr NamedVariable kElectricalBatteryButton = "ZX_OH_ELE_BAT_Button";
// C1 and C2 belong to no side, so they stay single constants beside the pair for L and R and
// cannot be reached through a Side.
inline constexpr NamedVariable kElecC1Switch = "ZX_OH_ELEC_C1_Switch";
inline constexpr NamedVariable kElecC2Switch = "ZX_OH_ELEC_C2_Switch";
inline constexpr PerSide<NamedVariable> kElecSwitches = {"ZX_OH_ELEC_L_Switch", "ZX_OH_ELEC_R_Switch"};
// There are two names here, while ConnectExternalPower works from the single flags
// fwd_ext_pwr_button and fwd_ext_pwr_avail.
inline constexpr PerSide<NamedVariable> kForwardExternalPowerButtons = {"ZX_OH_FWDEXTPWR_LEFT_Button",
                                                                        "ZX_OH_FWDEXTPWR_RIGHT_Button"};
// A guard and the button of the same generator are separate variables, so code that handles both
// has to address each by its own name.
inline constexpr NamedVariable kGeneratorL1GuardSwitch = "ZX_OH_GEN_L1_Guard_Switch";
inline constexpr NamedVariable kGeneratorL2GuardSwitch = "ZX_OH_GEN_L2_Guard_Switch";
inline constexpr NamedVariable kGeneratorR1GuardSwitch = "ZX_OH_GEN_R1_Guard_Switch";
inline constexpr NamedVariable kGeneratorR2GuardSwitch = "ZX_OH_GEN_R2_Guard_Switch";
// A generator needs its button set as well as enough N2 to be driven. L1 can also be held on line
// without either during a powered start.
inline constexpr NamedVariable kGeneratorControlL1Button = "ZX_OH_GENCTL_L1_Button";
inline constexpr NamedVariable kGeneratorControlL2Button = "ZX_OH_GENCTL_L2_Button";
inline constexpr NamedVariable kGeneratorControlR1Button = "ZX_OH_GENCTL_R1_Button";
inline constexpr NamedVariable kGeneratorControlR2Button = "ZX_OH_GENCTL_R2_Button";

// Inertial reference and flight controls.
inline constexpr NamedVariable kLampDiscPfc = "ZX_OH_Annun_DISC_PFC";
// With irs[side].knob at zero, AlignInertialReferences stops that side's alignment timer, so an
// interrupted alignment does not complete.
inline constexpr PerSide<NamedVariable> kIrsSwitches = {"ZX_OH_IRS_LEFT_Switch", "ZX_OH_IRS_RIGHT_Switch"};

// Hydraulics and window heat.
inline constexpr NamedVariable kLampLehFault = "ZX_OH_Annun_LEH_FAULT";
// The plain name and the numbered one are two different variables. The LEH pair ends in 2 and the
// REH pair in 1, so the suffix cannot be worked out from one side for the other.
inline constexpr NamedVariable kLampLehFault2 = "ZX_OH_Annun_LEH_FAULT2";
inline constexpr NamedVariable kLampRatPressure = "ZX_OH_Annun_RAT_PRESS";
inline constexpr NamedVariable kLampRehFault = "ZX_OH_Annun_REH_FAULT";
inline constexpr NamedVariable kLampRehFault1 = "ZX_OH_Annun_REH_FAULT1";
inline constexpr NamedVariable kLampTalFault = "ZX_OH_Annun_TAL_FAULT";
inline constexpr NamedVariable kLampTarFault = "ZX_OH_Annun_TAR_FAULT";
inline constexpr PerSide<NamedVariable> kHydraulicEngineButtons = {"ZX_OH_HYD_L_ENG_Button", "ZX_OH_HYD_R_ENG_Button"};
// The four PRMY buttons are split by place first and by side second: choose the FWD or the SIDE
// pair, then index it by Side.
inline constexpr PerSide<NamedVariable> kPrimaryForwardButtons = {"ZX_OH_PRMY_L_FWD_Button", "ZX_OH_PRMY_R_FWD_Button"};
inline constexpr PerSide<NamedVariable> kPrimarySideButtons = {"ZX_OH_PRMY_L_SIDE_Button", "ZX_OH_PRMY_R_SIDE_Button"};
// This is the guard only. UpdateTurbineGenerator looks at hydraulics.hyd_rat_button before it
// counts the turbine as a source.
inline constexpr NamedVariable kRatGuardSwitch = "ZX_OH_RAT_Guard_Switch";
// Left and right are single constants here, not a pair, so a loop over kSides cannot index them.
inline constexpr NamedVariable kWindowHeatLeftForwardButton = "ZX_OH_WH_LFWD_Button";
inline constexpr NamedVariable kWindowHeatRightForwardButton = "ZX_OH_WH_RFWD_Button";

// Fuel.
inline constexpr NamedVariable kLampFaplPressure = "ZX_OH_Annun_FAPL_PRESS";
inline constexpr NamedVariable kLampFaprPressure = "ZX_OH_Annun_FAPR_PRESS";
inline constexpr NamedVariable kLampFcpValve = "ZX_OH_Annun_FCP_VALVE";
// FCPL and FCPR differ by one letter from the FCP of the valve lamp above, which has no side.
// Check the letter when copying a line.
inline constexpr NamedVariable kLampFcplPressure = "ZX_OH_Annun_FCPL_PRESS";
inline constexpr NamedVariable kLampFcprPressure = "ZX_OH_Annun_FCPR_PRESS";
inline constexpr NamedVariable kLampFddOff = "ZX_OH_Annun_FDD_OFF";
inline constexpr NamedVariable kLampFfplPressure = "ZX_OH_Annun_FFPL_PRESS";
inline constexpr NamedVariable kLampFfprPressure = "ZX_OH_Annun_FFPR_PRESS";
// The pump buttons carry side and place in the constant's own name, so all four have to be spelled
// out where they are used.
inline constexpr NamedVariable kLeftPumpAftButton = "ZX_OH_LPUMP_AFT_Button";
inline constexpr NamedVariable kLeftPumpForwardButton = "ZX_OH_LPUMP_FWD_Button";
// The guards form a pair while the button below is a single constant, so the guard for that button
// is the right member of this pair.
inline constexpr PerSide<NamedVariable> kNozzleGuardSwitches = {"ZX_OH_NZL_L_Guard_Switch", "ZX_OH_NZL_R_Guard_Switch"};
inline constexpr NamedVariable kNozzleRightButton = "ZX_OH_NZL_R_Button";
inline constexpr NamedVariable kRightPumpAftButton = "ZX_OH_RPUMP_AFT_Button";
inline constexpr NamedVariable kRightPumpForwardButton = "ZX_OH_RPUMP_FWD_Button";

// Fire protection and engine control.
inline constexpr NamedVariable kLampCargotOff = "ZX_OH_Annun_CARGOT_OFF";
inline constexpr NamedVariable kCfaAftButton = "ZX_OH_CFA_AFT_Button";
inline constexpr NamedVariable kCfaDischargeButton = "ZX_OH_CFA_DISCH_Button";
inline constexpr NamedVariable kCfaForwardButton = "ZX_OH_CFA_FWD_Button";
inline constexpr NamedVariable kDischargeGuardSwitch = "ZX_OH_DISCH_Guard_Switch";
// Unlike the discharge guard above, these are indexed by Side, left first.
inline constexpr PerSide<NamedVariable> kEngineControlGuardSwitches = {"ZX_OH_ECC_L_Guard_Switch",
                                                                       "ZX_OH_ECC_R_Guard_Switch"};
inline constexpr NamedVariable kFireOhtestButton = "ZX_OH_FIRE_OHTEST_Button";

// Cabin, lights, oxygen and air.
inline constexpr NamedVariable kAcVentButton = "ZX_OH_AC_VENT_Button";
inline constexpr NamedVariable kLampAcventAltn = "ZX_OH_Annun_ACVENT_ALTN";
inline constexpr NamedVariable kLampOvaftMan = "ZX_OH_Annun_OVAFT_MAN";
inline constexpr NamedVariable kLampOvfwdMan = "ZX_OH_Annun_OVFWD_MAN";
inline constexpr NamedVariable kLampPoxyOn = "ZX_OH_Annun_POXY_ON";
inline constexpr NamedVariable kBulkButton = "ZX_OH_Bulk_Button";
inline constexpr NamedVariable kCabinUtilityButton = "ZX_OH_CAB_UTIL_Button";
inline constexpr NamedVariable kCabinTemperatureSwitch = "ZX_OH_CABIN_Temp_Switch";
// The string says Safety_Switch where the constant says Cover. The switch underneath has the next
// name, so the two strings differ only by the word Safety.
inline constexpr NamedVariable kEmergencyLightsCover = "ZX_OH_EMER_LTS_Safety_Switch";
inline constexpr NamedVariable kEmergencyLightsSwitch = "ZX_OH_EMER_LTS_Switch";
inline constexpr NamedVariable kFdDoorButton = "ZX_OH_FD_DOOR_Button";
inline constexpr NamedVariable kFlightDeckTemperatureSwitch = "ZX_OH_FLTDK_Temp_Switch";
inline constexpr NamedVariable kForwardCargoAcButton = "ZX_OH_FWDCARGO_AC_Button";
inline constexpr NamedVariable kForwardCargoFlowSwitch = "ZX_OH_FWDCARGO_FLOW_Switch";
inline constexpr NamedVariable kHumidifierButton = "ZX_OH_Humid_Button";
inline constexpr NamedVariable kLightBeaconButton = "ZX_OH_LT_BEACON_Button";
inline constexpr NamedVariable kLightLogoButton = "ZX_OH_LT_LOGO_Button";
inline constexpr NamedVariable kLightNavButton = "ZX_OH_LT_NAV_Button";
// Strobe and taxi end in Switch and the other lights in Button, in the constant and in the string
// alike, so the ending cannot be assumed when a name is built by pattern.
inline constexpr NamedVariable kLightStrobeSwitch = "ZX_OH_LT_STROBE_Switch";
inline constexpr NamedVariable kLightTaxiSwitch = "ZX_OH_LT_TAXI_Switch";
inline constexpr NamedVariable kLightWingButton = "ZX_OH_LT_WING_Button";
inline constexpr NamedVariable kPassengerOxygenButton = "ZX_OH_PASS_OXY1_Button";
inline constexpr NamedVariable kPassengerSeatsButton = "ZX_OH_PASS_SEATS_Button";
// The guard's string has PASSOXY in one word, while the button's has PASS_OXY1. A text search for
// either one misses the other.
inline constexpr NamedVariable kPassengerOxygenGuardSwitch = "ZX_OH_PASSOXY_Guard_Switch";
inline constexpr NamedVariable kSeatbeltSignSwitch = "ZX_OH_SEATB_SIGN_Switch";
inline constexpr NamedVariable kStormButton = "ZX_OH_STORM_Button";
// This string has no _Button or _Switch ending, although the constant's name does.
inline constexpr NamedVariable kOverheadTextButton = "ZX_OH_TEXT";
inline constexpr PerSide<NamedVariable> kTrimAirButtons = {"ZX_OH_TRIMAIR_L_Button", "ZX_OH_TRIMAIR_R_Button"};
inline constexpr NamedVariable kVentGuardSwitch = "ZX_OH_VENT_Guard_Switch";

}  // namespace k40
