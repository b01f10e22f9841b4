#include "controls/sounds/ground_proximity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/config.h"
#include "common/flight_data.h"
#include "controls/sounds/channels.h"
#include "controls/state/efis.h"
#include "controls/state/flight_phase.h"
#include "controls/state/sounds.h"
#include "displays/nd/state.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr int kAlertRepeatFrames = 54;
constexpr const char* kPullUp = "ZXK40 EGPWS Pull Up.wav";

bool IsInTakeoffClimb() { return phase_flags.gpws_takeoff_phase == ClimbOutPhase::TakeoffClimb; }
bool IsBelow(double height_ft) { return flight.radio_altitude < height_ft; }
bool SinksFasterThan(double fpm) { return flight.vert_spd < -fpm; }
bool IsClosingOnGround() { return flight.radio_altitude <= 2450 && SinksFasterThan(200); }

bool SinksAfterTakeoff() {
  constexpr struct {
    double below_ft;
    double fpm;
  } kLimits[] = {{375, 40}, {650, 80}, {1200, 120}, {1500, 240}};
  return std::ranges::any_of(kLimits, [](auto limit) { return IsBelow(limit.below_ft) && SinksFasterThan(limit.fpm); });
}

bool MustPullUp() { return IsClosingOnGround() && SinksFasterThan(IsBelow(500) ? 2000 : 5000); }

bool SinksTooFast() {
  return IsClosingOnGround() && !IsBelow(500) && SinksFasterThan(flight.radio_altitude > 2000 ? 4250 : 3500);
}

bool IsLowWithGearUp() { return IsClosingOnGround() && IsBelow(1000) && gear_and_flaps.gear_legs[0] < kGearLegLocked; }

bool IsTooLowForGear() {
  return IsLowWithGearUp() && IsBelow(500) && flight.indicated_airspeed < 190 && !callouts.gpws_gear_ovrd;
}

bool IsTooLowForTerrain() { return IsLowWithGearUp() && !callouts.gpws_terr_ovrd; }

bool IsTooLowForFlaps() {
  const bool landing_without_flaps = gear_and_flaps.gear_legs[0] > kGearLegLocked && gear_and_flaps.te_flaps_angle < 19;
  return IsClosingOnGround() && IsBelow(250) && flight.indicated_airspeed < 160 && landing_without_flaps &&
         !callouts.gpws_flap_ovrd;
}

bool IsBelowGlideslope() {
  constexpr double kOnLocalizer = 45;  // of the needles' 127
  if (!IsBelow(1000) || IsBelow(flight.decision_height)) return false;
  return std::abs(nav_signals.nav1_loc_deviation) <= kOnLocalizer &&
         nav_signals.nav1_gs_deviation < (IsBelow(500) ? -98 : -117.5) && nav_signals.nav1_loc_flag &&
         nav_signals.nav1_gs_flag;
}

struct VoiceAlert {
  bool (*applies)();
  const char* sound;
};

// The most urgent first.
constexpr VoiceAlert kVoiceAlerts[] = {
    {MustPullUp, kPullUp},
    {SinksTooFast, "ZXK40 EGPWS Sinkrate.wav"},
    {IsTooLowForGear, "ZXK40 EGPWS Too Low, Gear.wav"},
    {IsTooLowForTerrain, "ZXK40 EGPWS Too Low, Terrain.wav"},
    {IsTooLowForFlaps, "ZXK40 EGPWS Too Low, Flaps.wav"},
    {IsBelowGlideslope, "ZXK40 EGPWS Glideslope.wav"},
};

const char* DueVoiceAlert() {
  if (IsInTakeoffClimb()) return SinksAfterTakeoff() ? "ZXK40 EGPWS Don't Sink.wav" : nullptr;
  for (const VoiceAlert& alert : kVoiceAlerts) {
    if (alert.applies()) return alert.sound;
  }
  return nullptr;
}

template <int kMarginFt>
bool IsNearMinimums() {
  const double height = efis[Side::Capt].mins_baro ? flight.plane_alt : flight.radio_altitude;
  return height >= flight.decision_height && height <= flight.decision_height + kMarginFt;
}

// From 100 ft up a call may come a little late.
template <int kHeightFt>
bool IsPassing() {
  constexpr double kLowest = kHeightFt >= 100 ? kHeightFt - 10 : kHeightFt;
  return flight.radio_altitude > kLowest && flight.radio_altitude - kHeightFt < config.GpwsAltCalloutAbove;
}

constexpr int kCalloutGapFrames = 3;
constexpr double kFinalApproachFt = 1000;

struct HeightCallout {
  const bool& enabled;
  bool (*is_due)();
  const char* sound;
  double rearm_above_ft = kFinalApproachFt;
  int gap_frames = kCalloutGapFrames;
};

constexpr HeightCallout kHeightCallouts[] = {
    {config.AltCallApprMins, IsNearMinimums<80>, "ZXK40 EGPWS Apprch Minimums.wav"},
    {config.AltCallMins, IsNearMinimums<30>, "ZXK40 EGPWS Minimums.wav", kFinalApproachFt, 27},
    {config.AltCall2500, IsPassing<2500>, "ZXK40 EGPWS 2500.wav", 3000},
    {config.AltCall1000, IsPassing<1000>, "ZXK40 EGPWS 1000.wav", 1500},
    {config.AltCall500, IsPassing<500>, "ZXK40 EGPWS 500.wav"},
    {config.AltCall400, IsPassing<400>, "ZXK40 EGPWS 400.wav"},
    {config.AltCall300, IsPassing<300>, "ZXK40 EGPWS 300.wav"},
    {config.AltCall200, IsPassing<200>, "ZXK40 EGPWS 200.wav"},
    {config.AltCall100, IsPassing<100>, "ZXK40 EGPWS 100.wav"},
    {config.AltCall50, IsPassing<50>, "ZXK40 EGPWS 50.wav"},
    {config.AltCall40, IsPassing<40>, "ZXK40 EGPWS 40.wav"},
    {config.AltCall30, IsPassing<30>, "ZXK40 EGPWS 30.wav"},
    {config.AltCall20, IsPassing<20>, "ZXK40 EGPWS 20.wav"},
    {config.AltCall10, IsPassing<10>, "ZXK40 EGPWS 10.wav"},
};
std::array<bool, std::size(kHeightCallouts)> spoken{};
[[maybe_unused]] const bool kept = start_values.Keep(spoken);

void CallHeight(const char* sound, int gap_frames) {
  callouts.altitude_callout_holdoff = gap_frames;
  StartSound(SoundSlot::AltitudeCallout, sound);
}

}  // namespace

void PlayGpwsAlerts() {
  const char* sound = DueVoiceAlert();
  if (!sound) return;
  callouts.gpws_holdoff = kAlertRepeatFrames;
  StartSound(SoundSlot::Gpws, sound);
}

void PlayTerrainVoice() {
  const TerrainSound request = std::exchange(terrain_awareness.terrain_sound_request, TerrainSound::None);
  if (callouts.gpws_terr_ovrd) return;
  switch (request) {
    case TerrainSound::Terrain: StartSound(SoundSlot::Terrain, "ZXK40 EGPWS Terrain.wav"); break;
    case TerrainSound::TerrainTerrain: StartSound(SoundSlot::Terrain, "ZXK40 EGPWS Terrain, Terrain.wav"); break;
    case TerrainSound::PullUp: StartSound(SoundSlot::Terrain, kPullUp); break;
    case TerrainSound::None: break;
  }
}

void PlayAltitudeCallouts() {
  if (IsInTakeoffClimb() || !SinksFasterThan(20)) return;
  for (int index = 0; index < Count(kHeightCallouts); ++index) {
    const HeightCallout& callout = kHeightCallouts[index];
    if (!callout.enabled || spoken[index] || !callout.is_due()) continue;
    spoken[index] = true;
    return CallHeight(callout.sound, callout.gap_frames);
  }
  // "Five" stands in for a "ten" that was not said.
  if (config.AltCall5 && !spoken.back() && flight.radio_altitude > 5 && IsBelow(7)) {
    CallHeight("ZXK40 EGPWS 5.wav", kCalloutGapFrames);
  }
}

void RearmAltitudeCallouts() {
  constexpr double kLandedBelowKt = 30;
  for (int index = 0; index < Count(kHeightCallouts); ++index) {
    const double rearm_above_ft = kHeightCallouts[index].rearm_above_ft;
    const bool landed = rearm_above_ft == kFinalApproachFt && flight.ground_speed < kLandedBelowKt;
    if (landed || flight.radio_altitude > rearm_above_ft) spoken[index] = false;
  }
}

}  // namespace k40::deck
