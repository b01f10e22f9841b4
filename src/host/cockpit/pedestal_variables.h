// The aft pedestal's variables as the cockpit model spells them: the engine fire handles, audio, transponder, door
// and stabiliser cut-out switches.
#pragma once

namespace k40::sim {

// The engine fire handles and bottles.
inline constexpr char kLeftEngineFireHandleClicked[] = "ZX_AFT_ENG1_FIRE_HNDL_clicked";
inline constexpr char kLeftEngineFireHandle[] = "ZX_AFT_ENG1_FIRE_HNDL";
inline constexpr char kRightEngineFireHandleClicked[] = "ZX_AFT_ENG2_FIRE_HNDL_clicked";
inline constexpr char kRightEngineFireHandle[] = "ZX_AFT_ENG2_FIRE_HNDL";
inline constexpr char kEngineBottle1Lamp[] = "ZX_AFT_ENGBTL_1_Annun";
inline constexpr char kEngineBottle2Lamp[] = "ZX_AFT_ENGBTL_2_Annun";

// The captain's audio panel and the observer's audio.
inline constexpr char kVorAdfAudioKnob[] = "ZX_AFT_L_AUDIO_VOR_RECEIVE_Knob";
inline constexpr char kVorAdfSourceKnob[] = "ZX_AFT_L_AUDIO_VOR_Knob";
inline constexpr char kApproachAudioKnob[] = "ZX_AFT_L_AUDIO_APP_RECEIVE_Knob";
inline constexpr char kApproachSourceKnob[] = "ZX_AFT_L_AUDIO_APP_Knob";
inline constexpr char kObserverAudioSwitch[] = "ZX_AFT_OBS_Audio_Switch";

inline constexpr char kTransponderModeKnob[] = "ZX_AFT_Transponder_Knob";
inline constexpr char kTransponderIdentButton[] = "ZX_AFT_Transponder_Button";
inline constexpr char kDoorAccessSwitch[] = "ZX_AFT_FD_DOOR_Switch";
inline constexpr char kStabiliserL2CutoutSwitch[] = "ZX_THQ_Stab_Norm_L2";
inline constexpr char kStabiliserR2CutoutSwitch[] = "ZX_THQ_Stab_Norm_R2";

}  // namespace k40::sim
