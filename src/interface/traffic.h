// The TCAS traffic table, which the second module fills and the main module's navigation display draws.
#pragma once

#include "platform/variables.h"

#include <array>
#include <string>

namespace k40 {

enum class TrafficThreat { None = 0, TrafficAdvisory = 1, ResolutionAdvisory = 2 };

struct TrafficTarget {
  double latitude = 0;   // degrees north
  double longitude = 0;  // degrees east
  std::string atc_id;
  std::string flight;     // airline followed by flight number
  double altitude = 0;    // feet
  double heading = 0;     // degrees true
  double gnd_speed = 0;   // knots
  double vert_speed = 0;  // feet a minute
  TrafficThreat threat = TrafficThreat::None;
};

// Records 1 to the count are valid; record 0 is never written. The table belongs to the second module.
inline constexpr int kTrafficTableSize = 110;
inline constexpr int kMaxTrafficTargets = 50;
using TrafficTable = std::array<TrafficTarget, kTrafficTableSize>;

// The module variables that hold the address of record 0 and of the count (an int).
inline constexpr NamedVariable kTrafficTableVariable = "tcas_targets";
inline constexpr NamedVariable kTrafficCountVariable = "tcas_target_cnt";

}  // namespace k40
