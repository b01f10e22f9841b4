// The aft pedestal and the surveillance controls.
#pragma once

namespace k40 {

// Audio: set by the cockpit; both modules listen.
inline constexpr char kLeftAudioAppKnob[] = "ZX_AFT_L_AUDIO_APP_Knob";
inline constexpr char kLeftAudioAppReceiveKnob[] = "ZX_AFT_L_AUDIO_APP_RECEIVE_Knob";
inline constexpr char kLeftAudioVorKnob[] = "ZX_AFT_L_AUDIO_VOR_Knob";
inline constexpr char kLeftAudioVorReceiveKnob[] = "ZX_AFT_L_AUDIO_VOR_RECEIVE_Knob";
inline constexpr char kObsAudioSwitch[] = "ZX_AFT_OBS_Audio_Switch";

// Transponder and TCAS: set on the pedestal and the tuning panel, read by both modules.
inline constexpr char kAdvisoryLevel[] = "tcas_advisory_level";
inline constexpr char kTcp1NavCtrl[] = "tcp1_nav_ctrl";
inline constexpr char kTransponderButton[] = "ZX_AFT_Transponder_Button";
inline constexpr char kTransponderKnob[] = "ZX_AFT_Transponder_Knob";
inline constexpr char kTcp1FlapOvrd[] = "ZX_tcp1_FLAP_OVRD";
inline constexpr char kTcp1GearOvrd[] = "ZX_tcp1_GEAR_OVRD";
inline constexpr char kTcp1TerrOvrd[] = "ZX_tcp1_TERR_OVRD";

// Weather radar: set on the tuning panel by the second module; the main module's radar reads it.
inline constexpr char kWeatherRadarCaptainGain[] = "zx_wxr_capt_gain";
inline constexpr char kWeatherRadarCaptainManual[] = "zx_wxr_capt_man";
inline constexpr char kWeatherRadarCaptainMode[] = "zx_wxr_capt_mode";
inline constexpr char kWeatherRadarCaptainTilt[] = "zx_wxr_capt_tilt";

// The flight deck door: set by the cockpit, read by both modules.
inline constexpr char kFdDoorSwitch[] = "ZX_AFT_FD_DOOR_Switch";

}  // namespace k40
