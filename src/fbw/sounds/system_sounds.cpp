/*
 * Follows the aircraft's machines and plays the sound of each change: start, steady loop, running
 * down. UpdateSystemSounds runs on every frame; the time since engine start and the ram air
 * turbine are handled each time, the rest at their own steps. Each machine keeps its last sounded
 * state, and a sound is asked for only when that state changes. The hydraulic pump takes two
 * stages, a count of demand and then the sound chosen from that count.
 */
#include <algorithm>
#include <utility>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/sounds/sound_logic.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/systems/power.h"
#include "fbw/systems/systems.h"
#include "interface/overhead.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

enum class MachineSound { Silent, Starting, Running, RunningDown };
using enum MachineSound;

MachineSound rat_sound = Silent;
MachineSound hyd_pump_sound = Silent;
MachineSound apu_sound = Silent;
bool spoiler_sound_on = false;

// Counts of cycles, which are real seconds: what is heard goes at the ear's pace.
int hyd_pump_demand = 0;
// Counts updates in the airflow: 2 plays the entry sound and 3 the loop.
int gear_drag_count = 0;
double last_apu_rpm = 0;
// The cabin's hydraulic pump runs on for three simulated minutes after the engines start.
SimStopwatch post_start_seconds;
[[maybe_unused]] const bool kept =
    start_values.Keep(rat_sound, hyd_pump_sound, apu_sound, spoiler_sound_on, hyd_pump_demand, post_start_seconds,
                      gear_drag_count, last_apu_rpm);

constexpr int kHydPumpSpinUpSeconds = 5;

// It starts only when it is seen from outside.
void UpdateRamAirTurbineSound() {
  constexpr double kTurnsAboveKt = 60;
  const bool deployed = ReadNamed(kLampRatUnlocked) == 1;
  // Once running, the view no longer matters: the loop goes on in the cockpit too, until the
  // turbine is no longer shown as deployed or the speed drops below 60 kt.
  if (rat_sound == Running) {
    if (deployed && ReadIndicatedAirspeed() >= kTurnsAboveKt) return;
    ReplaceSound(SoundSlot::Rat, SoundEffect::RatOff);
    rat_sound = Silent;
  } else if (deployed && ReadIndicatedAirspeed() > kTurnsAboveKt && ReadNamed(kView) != kVirtualCockpitView) {
    // Two passes are needed: the first plays the start, and the next one that meets the conditions
    // asks for the loop.
    PlayEffect(rat_sound == Silent ? SoundEffect::RatStart : SoundEffect::RatOn);
    rat_sound = rat_sound == Silent ? Starting : Running;
  }
}

constexpr SimSeconds kRunSeconds = 180_sim_s;

// The slower engine decides, so both must be above 16; if either falls back, the count of time
// since the start begins again from zero.
bool AreEnginesStarted() {
  constexpr double kStartedAboveN1 = 16;
  return std::min(ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)) > kStartedAboveN1;
}

// On every frame, by the simulated time that it covers.
void CountTimeSinceEngineStart(SimSeconds frame) {
  if (AreEnginesStarted()) {
    post_start_seconds.Run(frame, kRunSeconds);
  } else {
    post_start_seconds.Reset();
  }
}

bool RunsAfterEngineStart() { return AreEnginesStarted() && !post_start_seconds.Reached(kRunSeconds); }

// Any one of the three cases is enough. Rolling at 60 kt after landing counts as near the runway,
// since the height is below 1000 ft; taxiing at 20 kt does not.
bool HasHydraulicLoad() {
  const bool taking_off =
      std::max(ReadThrustLever(Side::Left), ReadThrustLever(Side::Right)) > 10000 && ReadFlapsHandlePosition() > 50;
  const bool near_runway =
      (ReadGearPosition() > 8000 || ReadHeightOverGroundFeet() < 1000) && ReadIndicatedAirspeed() > 40;
  const bool reversing = std::max(ReadReverser(Side::Left), ReadReverser(Side::Right)) > 5;
  return taking_off || near_runway || reversing;
}

// Counts updates of unbroken demand, up to 5. One update without demand drops it to 0, which ends
// the sound.
void CountHydPumpDemand() {
  const bool demand = RunsAfterEngineStart() || HasHydraulicLoad();
  hyd_pump_demand = demand ? std::min(hyd_pump_demand + 1, kHydPumpSpinUpSeconds) : 0;
}

void UpdateHydPumpSound() {
  // Counts 2 to 4 match no branch and let the startup sound play on. Demand is counted without
  // regard to power, so when the bus comes back with the count already at 5, the loop starts
  // without the startup sound.
  if (!HasMainBusPower() || hyd_pump_demand == 0) {
    if (std::exchange(hyd_pump_sound, Silent) == Silent) return;
    ReplaceSound(SoundSlot::CabinHydPump, SoundEffect::CabinHydPumpShutdown);
  } else if (hyd_pump_demand == 1) {
    if (std::exchange(hyd_pump_sound, Starting) != Starting) PlayEffect(SoundEffect::CabinHydPumpStartup);
  } else if (hyd_pump_demand == kHydPumpSpinUpSeconds) {
    if (std::exchange(hyd_pump_sound, Running) != Running) PlayEffect(SoundEffect::CabinHydPumpIdle);
  }
}

// The start is heard while the APU runs up to its speed, which it reaches 56 simulated seconds after it began to turn,
// at every rate; a start given up is heard running down.
void UpdateApuSound() {
  constexpr double kOnSpeedAboveRpm = 96;
  constexpr double kRunningDownBelowRpm = 94;
  const double rpm = apu.apu_rpm_sample;
  // The sample is stored before the return below, so the next comparison is with the update just
  // before. An unchanged speed counts as running up.
  const bool running_up = rpm >= std::exchange(last_apu_rpm, rpm);
  if (rpm == 0 && std::exchange(apu_sound, Silent) != Silent) StopSlot(SoundSlot::Apu);
  if (rpm <= 0) return;

  // A start from rest goes 20, 60, 97: start at 20, idle at 97. A drop to 95 changes nothing, 93
  // plays the shutdown and 0 stops it. Once running down, a renewed rise is not heard as a start;
  // the state leaves RunningDown only above 96 or at 0.
  const bool starting = apu_sound == Silent || apu_sound == Starting;
  if (starting && running_up && rpm <= kOnSpeedAboveRpm) {
    if (std::exchange(apu_sound, Starting) != Starting) PlayEffect(SoundEffect::ApuStart);
  } else if (rpm > kOnSpeedAboveRpm) {
    if (std::exchange(apu_sound, Running) != Running) PlayEffect(SoundEffect::ApuIdle);
  } else if (rpm < kRunningDownBelowRpm) {
    if (std::exchange(apu_sound, RunningDown) != RunningDown) ReplaceSound(SoundSlot::Apu, SoundEffect::ApuShutdown);
  }
}

// It grows with the speed and the deflection.
void UpdateSpoilerSound() {
  constexpr double kRaisedAbove = 10;
  constexpr double kHeardAboveKt = 150;
  constexpr double kFaintest = -3000;
  const double deflection = ReadSpoilerDeflection(Side::Left);
  const double excess_kt = ReadIndicatedAirspeed() - kHeardAboveKt;
  if (std::min(deflection, ReadSpoilerDeflection(Side::Right)) > kRaisedAbove && excess_kt > 0) {
    // At 250 kt and a left deflection of 50 this is -3000 + 100 * 50 * 0.0016 = -2992. Both sides
    // must be raised for the sound, but the left one alone sets its loudness.
    sound_volumes.spoiler_volume = kFaintest + excess_kt * deflection * 0.2 * 0.008;
    // The volume is set before the first play, so the loop begins at the right level; later passes
    // adjust it while it sounds.
    ApplySoundVolumes();
    if (!std::exchange(spoiler_sound_on, true)) PlayEffect(SoundEffect::Spoiler);
  } else if (std::exchange(spoiler_sound_on, false)) {
    sound_volumes.spoiler_volume = kInaudible;
    StopSlot(SoundSlot::Spoiler);
  }
}

void UpdateGearDragSound() {
  constexpr int kInAirflowAbovePercent = 20;
  constexpr double kHeardAboveKt = 110;
  if (ReadGearCenterPosition() > kInAirflowAbovePercent && ReadIndicatedAirspeed() > kHeardAboveKt) {
    // The limit has to lie above 3: a count resting at 2 or 3 would ask for that sound again on
    // each update.
    gear_drag_count = std::min(gear_drag_count + 1, 10);
    if (gear_drag_count == 2) PlayEffect(SoundEffect::GearDragIn);
    if (gear_drag_count == 3) PlayEffect(SoundEffect::GearDragOn);
  } else if (std::exchange(gear_drag_count, 0) != 0) {
    ReplaceSound(SoundSlot::GearDrag, SoundEffect::GearDragOut);
  }
}

}  // namespace

void UpdateSystemSounds() {
  CountTimeSinceEngineStart(SimSeconds(ThisFrame().runs / kTicksPerSecond));
  UpdateRamAirTurbineSound();
  // Counting comes before the sound, so that if both fall on one frame the sound follows the new
  // count.
  if (AtStep(kCountHydPumpDemandStep)) CountHydPumpDemand();
  if (AtStep(kHydPumpSoundSteps)) UpdateHydPumpSound();
  if (AtStep(kApuSoundStep)) UpdateApuSound();
  if (AtStep(kSpoilerSoundSteps)) UpdateSpoilerSound();
  if (AtStep(kGearDragSoundStep)) UpdateGearDragSound();
}

}  // namespace k40::fbw
