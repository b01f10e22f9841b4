/*
 * Turns a request for an effect into a sound on a channel. PlayEffect looks the effect up in a
 * constant table, which gives the file, the slot and whether it loops; Play then sends it to the
 * slot's channel at that slot's present volume. Channels are made when a slot is first used and
 * live until CloseSoundEffects. OpenSoundEffects has to come first, since Play drops requests
 * while sound_ready is false. A change in sound_volumes reaches sounds already playing only
 * through ApplySoundVolumes.
 */
#include "fbw/sounds/sound_effects.h"

#include <algorithm>
#include <map>

#include "support/numbers.h"
#include "support/sound_channel.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum SoundEffect;

// One row of the table. The defaults describe a plain single effect, so a row names a slot only if
// its sound belongs to a family, and a playback only if it loops.
struct EffectSound {
  SoundEffect effect;
  const char* sound;
  SoundSlot slot = SoundSlot::Effect;
  Playback playback = Playback::Once;
};

// Searched by effect and not indexed by it, so the rows need not follow the order of the enum; if
// an effect had two rows, the first would win. Effects may share a file: the left wiper's single
// stroke and its slow loop differ only in playback.
constexpr EffectSound kEffects[] = {
    {CabinChime, "\\Veltrane\\Sounds\\ZXK40\\ZXK40 Cabin Chime.wav"},
    {OxygenSystemTest, "ZXK40 Oxygen System Test.wav"},
    {CabinHydPumpStartup, "ZXK40 Cabin Hydraulic Pump Startup.wav", SoundSlot::CabinHydPump},
    {CabinHydPumpIdle, "ZXK40 Cabin Hydraulic Pump Idle.wav", SoundSlot::CabinHydPump, Playback::Loop},
    {CabinHydPumpShutdown, "ZXK40 Cabin Hydraulic Pump Shutdown.wav", SoundSlot::CabinHydPump},
    {RatOn, "ZXK40 RAT_ON.wav", SoundSlot::Rat, Playback::Loop},
    {RatStart, "ZXK40 RAT_START.wav", SoundSlot::Rat},
    {RatOff, "ZXK40 RAT_OFF.wav", SoundSlot::Rat},
    {Speedbrakes, "ZXK40 Speedbrakes.wav"},
    {AutobrakeSw2, "ZXK40 Autobrake Sw 2.wav"},
    {SwitchToggle, "ZXK40 Switch Toggle.wav"},
    {SwitchKorry, "ZXK40 Switch Korry.wav"},
    {SwitchKnob, "ZXK40 Switch Knob.wav"},
    {McpPushButtonOut, "ZXK40 MCP Push Button Out.wav"},
    {McpRotaryKnob, "ZXK40 MCP Rotary Knob.wav"},
    {SwitchCoverOpen, "ZXK40 Switch Cover Open.wav"},
    {SwitchCoverClose, "ZXK40 Switch Cover Close.wav"},
    {McpVsWheel, "ZXK40 MCP VS Wheel.wav"},
    {HudOpen, "ZXK40 HUD Open.wav"},
    {HudClose, "ZXK40 HUD Close.wav"},
    {McpPushButtonIn, "ZXK40 MCP Push Button In.wav"},
    {McpMasterCautionIn, "ZXK40 MCP Master Caution In.wav"},
    {McpMasterCautionOut, "ZXK40 MCP Master Caution Out.wav"},
    {FuelSwRun, "ZXK40 FuelSw Run.wav"},
    {FuelSwCutOff, "ZXK40 FuelSw CutOff.wav"},
    {FlapHandle, "ZXK40 Flap Handle.wav"},
    {SeatMotor, "ZXK40 Seat Motor.wav"},
    {ParkBrake, "ZXK40 Park Brake.wav"},
    {ParkBrakeRls, "ZXK40 Park Brake Rls.wav"},
    {FireHandle, "ZXK40 Fire Handle.wav"},
    {MultiFunctionCduKey, "ZXK40 Multi Function CDU Key.wav"},
    {GaSwitchIn, "ZXK40 GA Switch In.wav"},
    {StabTrimAdjustmentYoke, "ZXK40 Stab Trim Adjustment Yoke.wav"},
    {LdgLightOn, "ZXK40 LDG Light On.wav"},
    {LdgLightOff, "ZXK40 LDG Light Off.wav"},
    {SpeedbrakeLeverArm, "ZXK40 Speedbrake Lever Arm.wav"},
    {SpeedbrakeLeverDisarm, "ZXK40 Speedbrake Lever Disarm.wav"},
    {LeftWiperOnce, "ZXK40 Windshield Wiper.wav", SoundSlot::LeftWiper},
    {LeftWiperLoop, "ZXK40 Windshield Wiper.wav", SoundSlot::LeftWiper, Playback::Loop},
    {LeftWiperFastLoop, "ZXK40 Windshield Wiper Fast.wav", SoundSlot::LeftWiper, Playback::Loop},
    {RightWiperOnce, "ZXK40 Windshield Wiper.wav", SoundSlot::RightWiper},
    {RightWiperLoop, "ZXK40 Windshield Wiper.wav", SoundSlot::RightWiper, Playback::Loop},
    {RightWiperHighLoop, "ZXK40 Windshield Wiper High.wav", SoundSlot::RightWiper, Playback::Loop},
    {FdBatOnStart, "Cockpit Environment\\ZXK40_FD_BatOnStart.wav", SoundSlot::FdBattery},
    {FdBatOnIdle, "Cockpit Environment\\ZXK40_FD_BatOnIdle.wav", SoundSlot::FdBattery, Playback::Loop},
    {FdElectric, "Cockpit Environment\\ZXK40_FD_Electric.wav", SoundSlot::FdElectric, Playback::Loop},
    {FdSysStart, "Cockpit Environment\\ZXK40_FD_SysStart.wav", SoundSlot::FdFans},
    {FdFansStart, "Cockpit Environment\\ZXK40_FD_FansStart.wav", SoundSlot::FdFans},
    {FdFans, "Cockpit Environment\\ZXK40_FD_Fans.wav", SoundSlot::FdFans, Playback::Loop},
    {FdFansOff, "Cockpit Environment\\ZXK40_FD_FansOff.wav", SoundSlot::FdFans},
    {FdRecircLeftOn, "Cockpit Environment\\ZXK40_FD_Recirc_LeftOn.wav", SoundSlot::FdRecircLeft, Playback::Loop},
    {FdRecircLeftStart, "Cockpit Environment\\ZXK40_FD_Recirc_LeftStart.wav", SoundSlot::FdRecircLeft},
    {FdRecircLeftShut, "Cockpit Environment\\ZXK40_FD_Recirc_LeftShut.wav", SoundSlot::FdRecircLeft},
    {FdRecircRightOn, "Cockpit Environment\\ZXK40_FD_Recirc_RightOn.wav", SoundSlot::FdRecircRight, Playback::Loop},
    {FdRecircRightStart, "Cockpit Environment\\ZXK40_FD_Recirc_RightStart.wav", SoundSlot::FdRecircRight},
    {FdRecircRightShut, "Cockpit Environment\\ZXK40_FD_Recirc_RightShut.wav", SoundSlot::FdRecircRight},
    {ApuStart, "ZXK40_APUStart.wav", SoundSlot::Apu},
    {ApuIdle, "ZXK40_APUIdle.wav", SoundSlot::Apu, Playback::Loop},
    {ApuShutdown, "ZXK40_APUShutdown.wav", SoundSlot::Apu},
    {Spoiler, "ZXK40 Spoiler.wav", SoundSlot::Spoiler, Playback::Loop},
    {GearDragIn, "ZXK40 Gear Drag In.wav", SoundSlot::GearDrag},
    {GearDragOn, "ZXK40 Gear Drag On.wav", SoundSlot::GearDrag, Playback::Loop},
    {GearDragOut, "ZXK40 Gear Drag Out.wav", SoundSlot::GearDrag},
    {AtSwitch, "ZXK40 AT Switch.wav"},
    {MultiFunctionKey, "ZXK40 Multi Function Key.wav"},
    {McpAutopilotBarDisc, "ZXK40 MCP Autopilot Bar Disc.wav"},
    {McpAutopilotBarNormal, "ZXK40 MCP Autopilot Bar Normal.wav"},
    {CompassCardOpen, "ZXK40 Compass Card Open.wav"},
    {CompassCardClose, "ZXK40 Compass Card Close.wav"},
    {AltAcq, "ZXK40 Alt Acq.wav"},
    {EgpwsBankAngle, "ZXK40 EGPWS Bank Angle 2x.wav"},
    {ScreamingPax, "ZXK40 Screaming Pax.wav"},
    {EicasB, "ZXK40 EICAS B.wav"},
    {AtServo, "ZXK40 AT Servo.wav"},
    {PfStartEngs, "ZXCAS\\ZXK40_PF_StartEngs.wav"},
    {PfApOn, "ZXCAS\\ZXK40_PF_APOn.wav"},
    {PfCheckThr, "ZXCAS\\ZXK40_PF_CheckThr.wav"},
    {PmThrustSet, "ZXCAS\\ZXK40_PM_ThrustSet.wav"},
    {PfLand3, "ZXCAS\\ZXK40_PF_Land3.wav"},
    {PfNoAutoland, "ZXCAS\\ZXK40_PF_NoAutoland.wav"},
    {PfGoAround, "ZXCAS\\ZXK40_PF_GoAround.wav"},
};

// The gate for Play: false before opening, after closing, and when the host offers no sound.
bool sound_ready = false;
// One channel for each slot used so far. Indexing the map creates a missing channel, so callers
// need not check whether a slot has played before.
std::map<SoundSlot, SoundChannel> channels;
[[maybe_unused]] const bool kept = start_values.Keep(sound_ready);

// Works in hundredths of a decibel, so the wipers lie 3 dB below the master volume and the APU 10
// dB below the volume it shares with the ram air turbine. With the master at -500 a wiper plays at
// -800; with the shared volume at -200 the APU plays at -1200.
double VolumeOf(SoundSlot slot) {
  constexpr double kWiperOffset = -300;
  constexpr double kApuOffset = -1000;
  switch (slot) {
    case SoundSlot::Rat: return sound_volumes.rat_apu_volume;
    case SoundSlot::Apu: return sound_volumes.rat_apu_volume + kApuOffset;
    case SoundSlot::LeftWiper:
    case SoundSlot::RightWiper: return sound_volumes.master_sound_volume + kWiperOffset;
    // The spoiler's own volume follows the airflow; taking the lower of the two keeps it from
    // rising above the master. With -2000 from the airflow and the master at -2500, it plays at
    // -2500.
    case SoundSlot::Spoiler: return std::min(sound_volumes.spoiler_volume, sound_volumes.master_sound_volume);
    default: return sound_volumes.master_sound_volume;
  }
}

// The volume is worked out at each start, so a new sound needs no call to ApplySoundVolumes.
// Without sound the request is dropped before the map is touched, and no channel is made.
void Play(SoundSlot slot, std::string_view sound, Playback playback) {
  if (sound_ready) channels[slot].Play(sound, Truncate(VolumeOf(slot)), playback);
}

}  // namespace

// The cabin hydraulic pump winds down three minutes after the engines start, in the middle of whatever the flight is
// doing then. Its channel would keep the file from then on in any case, so it is read now, and that frame reads none.
void OpenSoundEffects() {
  // Reads through host, which must therefore be set before this is called.
  sound_ready = host->sound != nullptr;
  // Used below without a test for the end, which holds as long as the table keeps a row for this
  // effect.
  const auto* shutdown = std::ranges::find(kEffects, CabinHydPumpShutdown, &EffectSound::effect);
  // Goes to the channel of the row's own slot, the same one that PlayEffect will use for the
  // shutdown later.
  if (sound_ready) channels[shutdown->slot].ReadAhead(shutdown->sound);
}

void CloseSoundEffects() {
  // Cleared before the channels go, so that a later Play is refused and does not make a new one.
  sound_ready = false;
  channels.clear();
}

// An effect without a row plays nothing and reports nothing, so a new member of SoundEffect needs
// a row here to be heard.
void PlayEffect(SoundEffect effect) {
  const auto* row = std::ranges::find(kEffects, effect, &EffectSound::effect);
  if (row != std::end(kEffects)) Play(row->slot, row->sound, row->playback);
}

// Does not ask sound_ready, unlike Play: stopping a slot that has no channel yet makes one and
// stops that.
void StopSlot(SoundSlot slot) { channels[slot].Stop(); }

// Takes the file by name and bypasses the table. The joined path is a temporary that lives until
// Play returns, which is long enough for the view passed to it.
void PlayTcasVoice(std::string_view file) {
  Play(SoundSlot::Effect, std::string("TCAS\\").append(file), Playback::Once);
}

// Touches every channel made so far, the one for single effects included, and leaves slots not yet
// used alone; those get their volume when they first play.
void ApplySoundVolumes() {
  for (auto& [slot, channel] : channels) channel.SetVolume(Truncate(VolumeOf(slot)));
}

}  // namespace k40::fbw
