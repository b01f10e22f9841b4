// The second module's sounds. The players decide nothing: callers say when a sound starts and stops.
#pragma once

#include <string_view>

namespace k40::fbw {

enum class SoundEffect {
  CabinChime,
  OxygenSystemTest,
  CabinHydPumpStartup,
  CabinHydPumpIdle,
  CabinHydPumpShutdown,
  RatOn,
  RatStart,
  RatOff,
  Speedbrakes,
  AutobrakeSw2,
  SwitchToggle,
  SwitchKorry,
  SwitchKnob,
  McpPushButtonOut,
  McpRotaryKnob,
  SwitchCoverOpen,
  SwitchCoverClose,
  McpVsWheel,
  HudOpen,
  HudClose,
  McpPushButtonIn,
  McpMasterCautionIn,
  McpMasterCautionOut,
  FuelSwRun,
  FuelSwCutOff,
  FlapHandle,
  SeatMotor,
  ParkBrake,
  ParkBrakeRls,
  FireHandle,
  MultiFunctionCduKey,
  GaSwitchIn,
  StabTrimAdjustmentYoke,
  LdgLightOn,
  LdgLightOff,
  SpeedbrakeLeverArm,
  SpeedbrakeLeverDisarm,
  LeftWiperOnce,
  LeftWiperLoop,
  LeftWiperFastLoop,
  RightWiperOnce,
  RightWiperLoop,
  RightWiperHighLoop,
  FdBatOnStart,
  FdBatOnIdle,
  FdElectric,
  FdSysStart,
  FdFansStart,
  FdFans,
  FdFansOff,
  FdRecircLeftOn,
  FdRecircLeftStart,
  FdRecircLeftShut,
  FdRecircRightOn,
  FdRecircRightStart,
  FdRecircRightShut,
  ApuStart,
  ApuIdle,
  ApuShutdown,
  Spoiler,
  GearDragIn,
  GearDragOn,
  GearDragOut,
  AtSwitch,
  MultiFunctionKey,
  McpAutopilotBarDisc,
  McpAutopilotBarNormal,
  CompassCardOpen,
  CompassCardClose,
  AltAcq,
  EgpwsBankAngle,
  ScreamingPax,
  EicasB,
  AtServo,
  PfStartEngs,
  PfApOn,
  PfCheckThr,
  PmThrustSet,
  PfLand3,
  PfNoAutoland,
  PfGoAround,
};

// A family of sounds that replace one another. All other sounds are single effects, which overlap and are never
// stopped.
enum class SoundSlot {
  Effect,
  CabinHydPump,
  Rat,
  Apu,
  LeftWiper,
  RightWiper,
  FdBattery,
  FdElectric,
  FdFans,
  FdRecircLeft,
  FdRecircRight,
  Spoiler,
  GearDrag,
};

// Volumes are in hundredths of a decibel below the file's own level.
inline constexpr double kInaudible = -5000;

struct SoundVolumes {
  double master_sound_volume = kInaudible;  // inside the flight deck
  double rat_apu_volume = kInaudible;       // outside
  double spoiler_volume = kInaudible;
};
inline SoundVolumes sound_volumes;

void OpenSoundEffects();
void CloseSoundEffects();

void PlayEffect(SoundEffect effect);
void StopSlot(SoundSlot slot);

// Cuts the slot's sound short and plays the one that follows it.
inline void ReplaceSound(SoundSlot slot, SoundEffect effect) {
  StopSlot(slot);
  PlayEffect(effect);
}

// Plays a file of the TCAS sound folder, such as "Traffic Traffic.wav".
void PlayTcasVoice(std::string_view file);

// Gives the sounds that are playing the present `sound_volumes`.
void ApplySoundVolumes();

}  // namespace k40::fbw
