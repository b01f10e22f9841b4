/*
 * Watches the traffic, sets the advisory level, speaks the voices and publishes the result in
 * named variables. One watch acquires the targets, derives the level from the chosen intruder and
 * the height over ground, announces, and publishes last. The flags for voices already played
 * outlast a watch, so that a lasting advisory is spoken once.
 */
#include "panels/tcas/advisories.h"

#include <utility>

#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "interface/pedestal.h"
#include "panels/tcas/acquisition.h"
#include "panels/tcas/threats.h"

namespace k40::fbw {
namespace {

using enum TrafficThreat;

constexpr double kKnobTrafficOnly = 3;
constexpr double kKnobResolution = 4;

// Radio altitudes
constexpr double kLowestTrafficVoiceFt = 600;
constexpr double kLowestResolutionFt = 1100;
constexpr double kLowestDescendVoiceFt = 1200;

// Publishing and unregistering both walk this table, so each name stays paired with its field in
// one place.
constexpr std::pair<const char*, double AdvisoryLimits::*> kLimitVariables[] = {
    {"tcas_ra_vs_min", &AdvisoryLimits::vs_min},       {"tcas_ra_vs_max", &AdvisoryLimits::vs_max},
    {"tcas_ra_fpa_tgt", &AdvisoryLimits::fpa_tgt},     {"tcas_ra_pitch_min", &AdvisoryLimits::pitch_min},
    {"tcas_ra_pitch_max", &AdvisoryLimits::pitch_max},
};

void PublishAdvisory() {
  for (const auto& [name, limit] : kLimitVariables) WriteNamed(name, tcas.limits.*limit);
  WriteNamed(kAdvisoryLevel, static_cast<int>(tcas.tcas_advisory_level));
}

void SayOnce(bool& played, std::string_view file) {
  if (!std::exchange(played, true)) PlayTcasVoice(file);
}

// Only a return to None arms the voice again; going from a traffic to a resolution advisory and
// back stays silent.
void AnnounceTraffic() {
  if (tcas.tcas_advisory_level == TrafficAdvisory) SayOnce(tcas.tcas_ta_voice_played, "Traffic Traffic.wav");
  if (tcas.tcas_advisory_level == None) tcas.tcas_ta_voice_played = false;
}

void AnnounceResolution(double height_ft) {
  ResolutionVoices& voices = tcas.voices;
  switch (tcas.tcas_ra_sense) {
    case AdvisorySense::MonitorVerticalSpeed:
      return SayOnce(voices.tcas_mvs_voice_played, "Monitor Vertical Speed.wav");
    case AdvisorySense::LevelOff: return SayOnce(voices.tcas_level_off_voice_played, "Level Off Level Off.wav");
    case AdvisorySense::Climb: return SayOnce(voices.tcas_climb_voice_played, "Climb Climb.wav");
    case AdvisorySense::Descend:
      // At 1200 ft or lower the flag stays unset, so the voice can still come if the height grows.
      if (height_ft > kLowestDescendVoiceFt) SayOnce(voices.tcas_descend_voice_played, "Descend Descend.wav");
      return;
    case AdvisorySense::None: return;
  }
}

void AnnounceClearOfConflict() {
  // Clears the flags and speaks only if at least one was set, so a conflict that was never
  // announced ends in silence.
  if (std::exchange(tcas.voices, {}) != ResolutionVoices{}) PlayTcasVoice("Clear of Conflict.wav");
}

void WatchTraffic(double knob) {
  ChooseSensitivityLevel();
  AcquireTrafficTargets();
  const double height_ft = ReadHeightOverGroundFeet();
  const bool in_conflict = tcas.intruder.threat == ResolutionAdvisory;
  // At 1000 ft a resolution advisory is lowered to a traffic advisory. `in_conflict` keeps to the
  // intruder's own threat, so descending past this height does not bring Clear of Conflict.
  tcas.tcas_advisory_level = in_conflict && height_ft < kLowestResolutionFt ? TrafficAdvisory : tcas.intruder.threat;

  if (height_ft > kLowestTrafficVoiceFt) AnnounceTraffic();
  if (!in_conflict) AnnounceClearOfConflict();
  if (in_conflict && knob == kKnobResolution && height_ft > kLowestResolutionFt) {
    ComputeResolutionAdvisory();
    AnnounceResolution(height_ft);
  }
  // Limits from an earlier watch must not be published once the resolution advisory is over.
  if (tcas.tcas_advisory_level != ResolutionAdvisory) tcas.limits = {};
  PublishAdvisory();
}

}  // namespace

void RegisterTcasVariables() {
  host->variables->Register(kTransponderKnob);
  PublishAdvisory();
  host->variables->Publish(kTrafficTableVariable, tcas.tcas_targets.data());
  host->variables->Publish(kTrafficCountVariable, &tcas.tcas_target_cnt);
}

void UnregisterTcasVariables() {
  for (const auto& [name, limit] : kLimitVariables) host->variables->Unregister(name);
  host->variables->Unregister(kAdvisoryLevel);
  host->variables->Unregister(kTransponderKnob);
  host->variables->Publish(kTrafficTableVariable, nullptr);
  host->variables->Publish(kTrafficCountVariable, nullptr);
}

void UpdateTcas() {
  const double knob = ReadNamed(kTransponderKnob);
  if (knob >= kKnobTrafficOnly) {
    if (IsDue(kWatchTraffic)) WatchTraffic(knob);
  } else if (tcas.tcas_advisory_level != None) {
    // With the knob turned down, the cleared state is published once; after that the level is None
    // and nothing more is written.
    tcas.tcas_advisory_level = None;
    tcas.limits = {};
    PublishAdvisory();
  }
}

}  // namespace k40::fbw
