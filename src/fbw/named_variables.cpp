/*
 * Tells the host which named variables the server uses, and takes names away again. Two functions
 * walk three constant tables and the keys that TcpKeyVariables gives, and the table a name stands
 * in decides its lifetime: added and removed, added only, or removed only. Both functions go
 * through the shared `host` pointer, which must be set before either runs. They pass on names
 * alone, and neither read nor write a variable's value.
 */
#include "fbw/named_variables.h"

#include "fbw/state/airframe_variables.h"
#include "fbw/state/input_variables.h"
#include "fbw/state/pedestal_variables.h"
#include "fbw/tuning/tuning.h"
#include "interface/air_data.h"
#include "interface/aircraft.h"
#include "interface/autoflight.h"
#include "interface/cabin.h"
#include "interface/ccr_reset.h"
#include "interface/engines.h"
#include "interface/flight_controls.h"
#include "interface/fuel_pumps.h"
#include "interface/glareshield.h"
#include "interface/overhead.h"
#include "interface/pedestal.h"
#include "interface/power.h"
#include "platform/variables.h"

namespace k40::fbw {
namespace {

// Registered at connect and removed at disconnect. The tuning panel's keys are registered from its own table.
constexpr std::string_view kServerNames[] = {
    kPfcSwitch,
    kAtMode,
    kAtModeClicked,
    kAtDisc,
    kShownN1.left,
    kShownN1.right,
    kSimPaused,
    "zx_lightsplash_wing",
    "ZX_Debug2",
    "ZX_Debug3",
    "ZX_Debug4",
    kYokeX,
    kYokeY,
    kThrottle1,
    kThrottle2,
    kFlapsLoadRelief,
    kFadecAmberLine,
    kVS,
    kVA,
    kVMo,
    kVRef30,
    kApEngaged.left,
    kApEngaged.right,
    kLeftApButton,
    kMcpRightApButton,
    kApEnvelopeProt,
    kHeadingTrkStatus,
    kBnkLimitKnob,
    kAtArmedLeft,
    kAtArmedRight,
    kSpdIntvKnob,
    kHeadingTrkButton,
    kMcpVsFpaButton,
    kAltIntvKnob,
    kLateralModeRequest,
    kApLatMode,
    kApLatModeArmed,
    kVerticalModeRequest,
    kApVertMode,
    kApVertModeArmed,
    kTcp1PageIndex,
    kWeatherRadarCaptainManual,
    kWeatherRadarCaptainGain,
    kWeatherRadarCaptainTilt,
    kWeatherRadarCaptainMode,
    kTcasModes.left,
    kTcasModes.right,
    kTcasAltitudes.left,
    kTcasAltitudes.right,
    kTuningPanelOwnsReceivers,
    kTransponderButton,
    kAcpActiveMic,
    kGpwsFlapOverride,
    kGpwsGearOverride,
    kGpwsTerrainOverride,
    kClbConButton,
    kApDisengageBar,
    kApDisconnect,
    kFmcClbDerate,
    kFmcToDerate,
    kFmcFlexTemperature,
    kFadecGreenLine,
    kEfbFlexTemp,
    kEfbToThrust,
    kEfbThrustRef,
    kBrakeTemp1,
    kBrakeTemp2,
    kBrakeTemp3,
    kBrakeTemp4,
    kBrakeTemp5,
    kBrakeTemp6,
    kBrakeTemp7,
    kBrakeTemp8,
    kCabinAltitude,
    kCabinDifferentialPressure,
    kCabinRate,
    kCabinForwardOutflowValve,
    kCabinAftOutflowValve,
    kOutflowValveForwardSwitchClicked,
    kOutflowValveAftSwitchClicked,
    kOutflowValveForwardButton,
    kOutflowValveAftButton,
    kEngineTypeRr,
    kLampFbbFault,
    kEngineFuelFlows.left,
    kEngineFuelFlows.right,
    kView,
    kTriggerSound,
    kFdBank,
    kFdPitch,
    kFlightDirectors.left,
    kIndicatorLightsTestSwitch,
    kEyeOffsetAcross,
    kEyeOffsetAlong,
    kLampRatUnlocked,
    kHydraulicRatButton,
    kThrustLimit,
    kAltnGearExtend,
    kCcrButton,
    kMachStatus,
    kIasMachButton,
    kCaptainInboardStartupCount,
    kPowerLevel,
    kTowerPowerButton,
    kPowerAvail,
    kAutoBrakeSwitch,
    kRudderPedalPosition,
    kExternalPower,
    kAccelHeight,
    kThrustReductionHeight,
    kAirspeedSmooth,
    kAirspeedWingflex,
    kAirspeedWindmilling,
    kAoaSmooth,
    kAircraftVariant,
    kSpeedInterventionActive,
    kCursor,
    kElevatorTrimIndication,
    kDomeKnob,
    kRouteNextWaypointAngle,
    kSpoilerBias,
    kDynamicLight,
    kWiperPositions.left,
    kWiperPositions.right,
    kWiperSwitches.left,
    kWiperSwitches.right,
    kApuFireHandleClicked,
    kApuFireHandle,
    kEngine1FireHandleClicked,
    kEngine1FireHandle,
    kEngine2FireHandleClicked,
    kEngine2FireHandle,
    kEngineBottle1Lamp,
    kEngineBottle2Lamp,
    kLampApuBottleDischarge,
    kApuFire,
    kLandingSwitches.left,
    kLandingNoseSwitch,
    kLandingSwitches.right,
    kLightRunwayTurnoffSwitches.left,
    kLightRunwayTurnoffSwitches.right,
    kIanFacNeedle,
    kIanGpNeedle,
    kHeadingReferenceButton,
};

// These outlive the server.
constexpr std::string_view kLastingNames[] = {
    kShownTpr.left,
    kShownTpr.right,
    kFlapsHandleIndex,
    kFmsCrossAtElev,
    kLeftAudioAppKnob,
    kLeftAudioAppReceiveKnob,
    kLeftAudioVorKnob,
    kLeftAudioVorReceiveKnob,
    kHydraulicPressures.left,
    kHydraulicPressureCentre,
    kHydraulicPressures.right,
    kFuelPumpPressures.left.forward,
    kFuelPumpPressures.left.aft,
    kFuelPumpPressures.left.centre,
    kFuelPumpPressures.right.forward,
    kFuelPumpPressures.right.aft,
    kFuelPumpPressures.right.centre,
    kEngineStartSwitches.left,
    kEngineStartSwitches.right,
    kEquipmentCoolingForwardButton,
    kEquipmentCoolingAftButton,
    kRecirculationUpperButton,
    kRecirculationLowButton,
    kAcLeftPackButton,
    kAcRightPackButton,
    kApuRpm,
    kCrosstrackErrorDistance,
};

// Others create these, and the server removes them with its own.
constexpr std::string_view kCockpitModelNames[] = {
    kAltitudeAlert,      "ZX_MCP_AT_Button", "ZX_MCP_VSFPA_Button",     kSpeedKnobClicked, kAltitudeKnobClicked,
    kVsTrimwheelClicked, kApMaster,          "flaps_handle_index_fake",
};

}  // namespace

// Keeps no count or flag of earlier calls. When it runs again after RemoveServerVariables,
// kPfcSwitch has gone through Register, Unregister and Register, but kApuRpm through Register
// twice with no removal between.
void RegisterServerVariables() {
  // A name added to this table needs no second edit for its removal, since RemoveServerVariables
  // walks the same one. A left and right pair, such as kShownN1, takes an entry for each side.
  for (const std::string_view name : kServerNames) host->variables->Register(name);
  // The keys come from a function and not from a table here, so that a key added there is
  // registered without a change to these lists.
  for (const char* name : TcpKeyVariables()) host->variables->Register(name);
  // No loop in RemoveServerVariables answers this one: moving a name from kServerNames to
  // kLastingNames keeps its registration and drops its removal.
  for (const std::string_view name : kLastingNames) host->variables->Register(name);
}

// Not the mirror of RegisterServerVariables: it passes over kLastingNames and takes in
// kCockpitModelNames. So kFlapsHandleIndex is left registered, while "flaps_handle_index_fake" is
// removed although it was not registered above.
void RemoveServerVariables() {
  for (const std::string_view name : kServerNames) host->variables->Unregister(name);
  // Asks for the keys afresh, so that the removal matches the registration only while
  // TcpKeyVariables gives the same names at both calls.
  for (const char* name : TcpKeyVariables()) host->variables->Unregister(name);
  // Code that uses one of these, such as kApMaster, cannot count on its registration lasting past
  // this call, whoever made it.
  for (const std::string_view name : kCockpitModelNames) host->variables->Unregister(name);
}

}  // namespace k40::fbw
