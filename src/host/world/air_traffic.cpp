/*
 * Places, moves and lists the other aircraft, which live in the intruder slots of AircraftState.
 * TrafficValue reads or sets one of them by name, StepTraffic flies them on, and Within reports
 * those in range. An intruder takes part only while it is present, which setting its distance
 * decides.
 */
#include "host/world/air_traffic.h"

#include <algorithm>

#include "host/aircraft/motion.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::sim {
namespace {

struct PlainValue {
  std::string_view name;
  double Intruder::*member;
  double lowest;  // what an aircraft can be: a value set beyond it is taken as the nearest that can
  double highest;
};
constexpr PlainValue kPlainValues[] = {
    {"bearing", &Intruder::placed_at_bearing, -360, 360},
    {"altitude", &Intruder::altitude_ft, -1500, 60'000},
    {"heading", &Intruder::heading, -360, 360},
    {"speed", &Intruder::speed_kt, 0, kFastestGroundKt},
    {"vertical_speed", &Intruder::climb_fpm, -kSteepestFpm, kSteepestFpm},
};
constexpr double kFarthestNm = 1000;

// A distance above zero puts the intruder there, measured from the own aircraft as it is now, and
// zero or less removes it. The bearing is relative to the own heading, so 30 on a heading of 90
// places it along 120; set the bearing first, as a later change moves nothing until the distance
// is set again.
double Distance(const Motion& own, Intruder& intruder, std::optional<double> change) {
  if (change) {
    intruder.present = *change > 0;
    intruder.position =
        Travel(own.position, own.heading + intruder.placed_at_bearing, std::clamp(*change, 0.0, kFarthestNm));
  }
  return intruder.present ? DistanceNm(own.position, intruder.position) : 0;
}

}  // namespace

std::vector<OtherAircraft> AirTraffic::Within(double radius_metres, int most) {
  return aircraft_.With([&](const AircraftState& own) {
    const Motion& motion = own.motion;
    std::vector<OtherAircraft> list = {
        {.latitude = motion.position.lat, .longitude = motion.position.lon, .altitude_ft = motion.altitude_ft}};
    // The own aircraft counts towards `most` and is listed even when that is 0. Intruders follow
    // in slot order, not by distance, and keep their slot's number when others are absent: index 2
    // is N3TFC, 103.
    for (int index = 0; index < Count(own.intruders) && Count(list) < most; ++index) {
      const Intruder& other = own.intruders[index];
      if (!other.present || DistanceNm(motion.position, other.position) * kMetresPerNm > radius_metres) continue;
      list.push_back({Format("N%dTFC", index + 1), "Sample", Format("%d", 101 + index), other.position.lat,
                      other.position.lon, other.altitude_ft, other.heading, other.speed_kt, other.climb_fpm});
    }
    return list;
  });
}

void StepTraffic(AircraftState& own, double seconds) {
  if (own.motion.frozen) return;
  for (Intruder& intruder : own.intruders) {
    if (!intruder.present) continue;
    // Knots are nautical miles an hour: 360 kt for 10 s is 1 nm.
    intruder.position = Travel(intruder.position, intruder.heading, intruder.speed_kt * seconds / 3600);
    intruder.altitude_ft += intruder.climb_fpm * seconds / 60;
  }
}

std::optional<double> TrafficValue(AircraftState& own, std::string_view name, std::optional<double> change) {
  constexpr std::string_view kStem = "traffic";
  if (!name.starts_with(kStem)) return std::nullopt;
  const int index = LeadingInt(name.substr(kStem.size())) - 1;
  if (!HasIndex(own.intruders, index)) return std::nullopt;
  Intruder& intruder = own.intruders[index];
  // "traffic2_altitude" gives index 1 and "altitude". Without an underscore, npos + 1 wraps to 0,
  // so the whole name is compared and matches nothing.
  const std::string_view what = name.substr(name.find('_') + 1);
  if (what == "distance") return Distance(own.motion, intruder, change);
  for (const auto& [known, member, lowest, highest] : kPlainValues) {
    // A plain read is clamped and stored too, so it can pull back an altitude that StepTraffic has
    // carried past its limit.
    if (known == what) return intruder.*member = std::clamp(change.value_or(intruder.*member), lowest, highest);
  }
  return std::nullopt;
}

}  // namespace k40::sim
