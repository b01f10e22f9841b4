#pragma once

#include <string>

#include "interface/traffic.h"

namespace k40::fbw {

// How an intruder and the own aircraft are coming together. A tau is the time left until they meet.
struct Closure {
  double closing_spd = 0;   // knots
  double traffic_tau = 0;   // seconds
  double closing_rate = 0;  // the intruder's vertical speed less our own, feet a minute
  double traffic_vtau = 0;  // seconds
};

// The one that advisories follow: the highest threat, and of those the nearest.
struct SelectedIntruder {
  std::string traffic_ident;
  double traffic_dist = 99;  // NM
  double traffic_brg = 0;    // degrees true
  double traffic_hdg = 0;
  double traffic_alt = 99999;
  double traffic_spd = 0;
  double traffic_vs = 0;
  Closure closure;
  TrafficThreat threat = TrafficThreat::None;
};

inline constexpr double kNoLimit = 99999;

// What a resolution advisory asks for. Angles are degrees, up positive.
struct AdvisoryLimits {
  double vs_min = -kNoLimit;  // feet a minute
  double vs_max = kNoLimit;
  double fpa_tgt = kNoLimit;
  double pitch_min = -kNoLimit;
  double pitch_max = kNoLimit;
};

enum class AdvisorySense { None = 0, MonitorVerticalSpeed = 2, LevelOff = 3, Climb = 4, Descend = 6 };

// Each announcement is made once in an encounter.
struct ResolutionVoices {
  bool tcas_mvs_voice_played = false;
  bool tcas_level_off_voice_played = false;
  bool tcas_climb_voice_played = false;
  bool tcas_descend_voice_played = false;

  bool operator==(const ResolutionVoices&) const = default;
};

struct Tcas {
  TrafficTable tcas_targets;
  int tcas_target_cnt = 0;
  SelectedIntruder intruder;
  int tcas_sensitivity_level = 0;
  TrafficThreat tcas_advisory_level = TrafficThreat::None;
  double tcas_ra_alt = 0;  // the altitude to stay beyond
  AdvisorySense tcas_ra_sense = AdvisorySense::None;
  AdvisoryLimits limits;
  bool tcas_ta_voice_played = false;
  ResolutionVoices voices;
};
inline Tcas tcas;

}  // namespace k40::fbw
