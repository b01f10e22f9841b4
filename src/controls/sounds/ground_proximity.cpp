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
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr RealSeconds kAlertRepeat = 3_real_s;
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

// The most urgent first. Only the last is said in the climb after takeoff, and it alone.
constexpr VoiceAlert kVoiceAlerts[] = {
    {MustPullUp, kPullUp},
    {SinksTooFast, "ZXK40 EGPWS Sinkrate.wav"},
    {IsTooLowForGear, "ZXK40 EGPWS Too Low, Gear.wav"},
    {IsTooLowForTerrain, "ZXK40 EGPWS Too Low, Terrain.wav"},
    {IsTooLowForFlaps, "ZXK40 EGPWS Too Low, Flaps.wav"},
    {IsBelowGlideslope, "ZXK40 EGPWS Glideslope.wav"},
    {SinksAfterTakeoff, "ZXK40 EGPWS Don't Sink.wav"},
};
constexpr int kDontSink = Count(kVoiceAlerts) - 1;
constexpr int kNoVoice = -1;

int DueVoiceAlert() {
  if (IsInTakeoffClimb()) return SinksAfterTakeoff() ? kDontSink : kNoVoice;
  for (int voice = 0; voice < kDontSink; ++voice) {
    if (kVoiceAlerts[voice].applies()) return voice;
  }
  return kNoVoice;
}

double MinimumsHeight() { return efis[Side::Capt].mins_baro ? flight.plane_alt : flight.radio_altitude; }

template <int kMarginFt>
bool IsNearMinimums() {
  const double height = MinimumsHeight();
  return height >= flight.decision_height && height <= flight.decision_height + kMarginFt;
}

// A height is called within a window of radio heights, open at both ends: from 100 ft up a call may come a little
// late, and each may come up to the configured feet early. With none early, the windows of the lowest heights are
// empty, and those heights are never called.
template <int kHeightFt>
constexpr double kWindowBottomFt = kHeightFt >= 100 ? kHeightFt - 10 : kHeightFt;

template <int kHeightFt>
double WindowTopFt() {
  return kHeightFt + config.GpwsAltCalloutAbove;
}

template <int kHeightFt>
bool IsPassing() {
  return flight.radio_altitude > kWindowBottomFt<kHeightFt> && flight.radio_altitude < WindowTopFt<kHeightFt>();
}

// The heights of the frame before, for a call whose window lay between two frames, as when time runs fast.
struct HeightsBefore {
  double radio_ft = 0;
  double minimums_ft = 0;  // on the minimums' own reference
};
HeightsBefore before;

// The descent since the frame before went through the window and has left it below.
template <int kHeightFt>
bool HasPassed() {
  constexpr double kBottom = kWindowBottomFt<kHeightFt>;
  return kBottom < WindowTopFt<kHeightFt>() && before.radio_ft > kBottom && flight.radio_altitude <= kBottom;
}

bool HasPassedMinimums() {
  return before.minimums_ft > flight.decision_height && MinimumsHeight() <= flight.decision_height;
}

// Simulated seconds: when time runs fast, a call that follows at its own height cuts short the one before.
constexpr SimSeconds kCalloutGap(3.0 / kTicksPerSecond);
constexpr SimSeconds kAfterMinimums = 1.5_sim_s;
constexpr double kFinalApproachFt = 1000;

struct HeightCallout {
  const bool& enabled;
  bool (*is_due)();
  bool (*was_passed)();
  const char* sound;
  double rearm_above_ft = kFinalApproachFt;
  SimSeconds gap = kCalloutGap;
};

constexpr HeightCallout kHeightCallouts[] = {
    {config.AltCallApprMins, IsNearMinimums<80>, HasPassedMinimums, "ZXK40 EGPWS Apprch Minimums.wav"},
    {config.AltCallMins, IsNearMinimums<30>, HasPassedMinimums, "ZXK40 EGPWS Minimums.wav", kFinalApproachFt,
     kAfterMinimums},
    {config.AltCall2500, IsPassing<2500>, HasPassed<2500>, "ZXK40 EGPWS 2500.wav", 3000},
    {config.AltCall1000, IsPassing<1000>, HasPassed<1000>, "ZXK40 EGPWS 1000.wav", 1500},
    {config.AltCall500, IsPassing<500>, HasPassed<500>, "ZXK40 EGPWS 500.wav"},
    {config.AltCall400, IsPassing<400>, HasPassed<400>, "ZXK40 EGPWS 400.wav"},
    {config.AltCall300, IsPassing<300>, HasPassed<300>, "ZXK40 EGPWS 300.wav"},
    {config.AltCall200, IsPassing<200>, HasPassed<200>, "ZXK40 EGPWS 200.wav"},
    {config.AltCall100, IsPassing<100>, HasPassed<100>, "ZXK40 EGPWS 100.wav"},
    {config.AltCall50, IsPassing<50>, HasPassed<50>, "ZXK40 EGPWS 50.wav"},
    {config.AltCall40, IsPassing<40>, HasPassed<40>, "ZXK40 EGPWS 40.wav"},
    {config.AltCall30, IsPassing<30>, HasPassed<30>, "ZXK40 EGPWS 30.wav"},
    {config.AltCall20, IsPassing<20>, HasPassed<20>, "ZXK40 EGPWS 20.wav"},
    {config.AltCall10, IsPassing<10>, HasPassed<10>, "ZXK40 EGPWS 10.wav"},
};
std::array<bool, std::size(kHeightCallouts)> spoken{};
std::array<bool, std::size(kHeightCallouts)> passed{};  // below the window, and not yet said
[[maybe_unused]] const bool kept = start_values.Keep(spoken, passed, before);

bool MayCallHeights() { return !IsInTakeoffClimb() && SinksFasterThan(20); }

// On every frame, whatever holds the calls back.
void NotePassedHeights() {
  if (MayCallHeights()) {
    for (int index = 0; index < Count(kHeightCallouts); ++index) {
      const HeightCallout& callout = kHeightCallouts[index];
      if (callout.enabled && !spoken[index] && callout.was_passed()) passed[index] = true;
    }
  }
  before = {flight.radio_altitude, MinimumsHeight()};
}

void CallHeight(const char* sound, SimSeconds gap) {
  callouts.altitude_callout_holdoff.Start(gap);
  StartSound(SoundSlot::AltitudeCallout, sound);
}

}  // namespace

// A voice is said again once it has had its time, which is real time however fast the flight runs. A more urgent one
// does not wait, so that each alert begins where its condition does at every rate.
void PlayGpwsAlerts() {
  const int voice = DueVoiceAlert();
  if (voice == kNoVoice) return;
  if (callouts.gpws_holdoff.Running() && voice >= callouts.gpws_voice) return;
  callouts.gpws_voice = voice;
  callouts.gpws_holdoff.Start(kAlertRepeat);
  StartSound(SoundSlot::Gpws, kVoiceAlerts[voice].sound);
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

// A height passed on the way down is called even if the aircraft has touched down in the frames since.
void PlayAltitudeCallouts() {
  NotePassedHeights();
  if (callouts.altitude_callout_holdoff.Running()) return;
  const bool descending = MayCallHeights();
  for (int index = 0; index < Count(kHeightCallouts); ++index) {
    const HeightCallout& callout = kHeightCallouts[index];
    const bool due = passed[index] || (descending && callout.is_due());
    if (!callout.enabled || spoken[index] || !due) continue;
    spoken[index] = true;
    passed[index] = false;
    return CallHeight(callout.sound, callout.gap);
  }
  // "Five" stands in for a "ten" that was not said.
  if (descending && config.AltCall5 && !spoken.back() && flight.radio_altitude > 5 && IsBelow(7)) {
    CallHeight("ZXK40 EGPWS 5.wav", kCalloutGap);
  }
}

void RearmAltitudeCallouts() {
  constexpr double kLandedBelowKt = 30;
  for (int index = 0; index < Count(kHeightCallouts); ++index) {
    const double rearm_above_ft = kHeightCallouts[index].rearm_above_ft;
    const bool landed = rearm_above_ft == kFinalApproachFt && flight.ground_speed < kLandedBelowKt;
    if (landed || flight.radio_altitude > rearm_above_ft) spoken[index] = passed[index] = false;
  }
}

bool AreFinalApproachCallsArmed() {
  for (int index = 0; index < Count(kHeightCallouts); ++index) {
    if (kHeightCallouts[index].rearm_above_ft == kFinalApproachFt && (spoken[index] || passed[index])) return false;
  }
  return true;
}

}  // namespace k40::deck
