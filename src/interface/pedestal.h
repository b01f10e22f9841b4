// The aft pedestal and the surveillance controls.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Audio: set by the cockpit; both modules listen.
inline constexpr NamedVariable kLeftAudioAppKnob = "ZX_AFT_L_AUDIO_APP_Knob";
inline constexpr NamedVariable kLeftAudioAppReceiveKnob = "ZX_AFT_L_AUDIO_APP_RECEIVE_Knob";
inline constexpr NamedVariable kLeftAudioVorKnob = "ZX_AFT_L_AUDIO_VOR_Knob";
inline constexpr NamedVariable kLeftAudioVorReceiveKnob = "ZX_AFT_L_AUDIO_VOR_RECEIVE_Knob";
inline constexpr NamedVariable kObsAudioSwitch = "ZX_AFT_OBS_Audio_Switch";

// Transponder and TCAS: set on the pedestal and the tuning panel, read by both modules.
inline constexpr NamedVariable kAdvisoryLevel = "tcas_advisory_level";
inline constexpr NamedVariable kTuningPanelOwnsReceivers = "tcp1_nav_ctrl";
inline constexpr NamedVariable kTransponderButton = "ZX_AFT_Transponder_Button";
inline constexpr NamedVariable kTransponderKnob = "ZX_AFT_Transponder_Knob";
inline constexpr NamedVariable kGpwsFlapOverride = "ZX_tcp1_FLAP_OVRD";
inline constexpr NamedVariable kGpwsGearOverride = "ZX_tcp1_GEAR_OVRD";
inline constexpr NamedVariable kGpwsTerrainOverride = "ZX_tcp1_TERR_OVRD";

// Weather radar: set on the tuning panel by the second module; the main module's radar reads it.
inline constexpr NamedVariable kWeatherRadarCaptainGain = "zx_wxr_capt_gain";
inline constexpr NamedVariable kWeatherRadarCaptainManual = "zx_wxr_capt_man";
inline constexpr NamedVariable kWeatherRadarCaptainMode = "zx_wxr_capt_mode";
inline constexpr NamedVariable kWeatherRadarCaptainTilt = "zx_wxr_capt_tilt";

// The flight deck door: set by the cockpit, read by both modules.
inline constexpr NamedVariable kFdDoorSwitch = "ZX_AFT_FD_DOOR_Switch";

}  // namespace k40
