/*
 * Takes the nearby aircraft from the host, drops those that do not count and fills the traffic
 * table with the rest. As each goes in, its distance, bearing, closure and threat are worked out,
 * and the most urgent so far is kept as the intruder. Count and intruder start afresh on each
 * call, so no aircraft lingers after it has left.
 */
#include "panels/tcas/acquisition.h"

#include <algorithm>
#include <cmath>

#include "fbw/readers.h"
#include "fbw/tuning/state.h"
#include "panels/tcas/threats.h"
#include "platform/traffic.h"

namespace k40::fbw {
namespace {

constexpr double kSurveillanceMetres = 25928;  // 14 NM
constexpr double kEarthRadiusNm = 3440.066047;
constexpr double kNormalWindowFt = 2700;
constexpr double kExtendedWindowFt = 9900;
constexpr double kSteepestClimbFpm = 100'000;
constexpr std::size_t kLongestIdent = 15;
constexpr char kUnknownText[] = "ABCD";

bool IsInAltitudeWindow(double altitude_ft) {
  const double above = altitude_ft - ReadIndicatedAltitude();
  const TcasRange extended = above > 0 ? TcasRange::Above : TcasRange::Below;
  // Only the side chosen by the range mode is widened. In Above mode an aircraft 9000 ft higher is
  // inside, but one 3000 ft lower is outside the normal 2700 ft.
  return std::abs(above) <= (tcp_settings.tcas_range_mode == extended ? kExtendedWindowFt : kNormalWindowFt);
}

// What the host says of another aircraft, held to what an aircraft can be. One whose place is not a number cannot be
// shown and is left out.
bool HoldToWhatItCanBe(OtherAircraft& other) {
  // std::clamp gives a NaN back unchanged, so this test has to come before the clamping.
  if (std::isnan(other.latitude) || std::isnan(other.longitude) || std::isnan(other.altitude_ft)) return false;
  other.latitude = std::clamp(other.latitude, -90.0, 90.0);
  other.longitude = std::clamp(other.longitude, -360.0, 360.0);
  other.altitude_ft = std::clamp(other.altitude_ft, kLowestAltimeterFt, kHighestAltimeterFt);
  other.true_heading = Wrap360(Plausible(other.true_heading, -360, 720, 0));
  other.ground_speed_kt = Plausible(other.ground_speed_kt, 0, kFastestSpeedKt, 0);
  other.climb_fpm = Plausible(other.climb_fpm, -kSteepestClimbFpm, kSteepestClimbFpm, 0);
  return true;
}

std::vector<OtherAircraft> AircraftInView(Traffic& traffic) {
  std::vector<OtherAircraft> list = traffic.Within(kSurveillanceMetres, kMaxTrafficTargets);
  // When only positions are known, the names become a fixed text and the speeds 0, and the filter
  // by engine and altitude is left out.
  if (traffic.HasPositionsOnly()) {
    for (OtherAircraft& other : list) {
      other.airline = other.flight_number = kUnknownText;
      other.ground_speed_kt = other.climb_fpm = 0;
    }
  } else if (!list.empty()) {
    list.erase(list.begin());  // our own
    std::erase_if(list, [](const OtherAircraft& o) { return !o.engine_running || !IsInAltitudeWindow(o.altitude_ft); });
  }
  std::erase_if(list, [](OtherAircraft& other) { return !HoldToWhatItCanBe(other); });
  list.resize(std::min(Count(list), kMaxTrafficTargets));
  return list;
}

// Haversine distance and initial great-circle bearing from our own position. A target one degree
// of latitude due north is 2 x 3440.07 x 0.5 degrees in radians, or about 60 NM away.
SelectedIntruder Assess(const TrafficTarget& target) {
  const LatLon own = ReadPlanePosition();
  const double east = target.longitude - own.lon;
  const double haversine = std::pow(SinDeg((target.latitude - own.lat) / 2), 2) +
                           CosDeg(own.lat) * CosDeg(target.latitude) * std::pow(SinDeg(east / 2), 2);
  // Rounding may carry the sum just past 1, where asin would return NaN.
  const double distance = 2 * kEarthRadiusNm * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
  // atan2 gives -180 to 180 degrees, so the result is wrapped below: -90 becomes 270.
  const double bearing =
      std::atan2(SinDeg(east) * CosDeg(target.latitude),
                 CosDeg(own.lat) * SinDeg(target.latitude) - SinDeg(own.lat) * CosDeg(target.latitude) * CosDeg(east));
  const Closure closure = ClosureWith(target, distance);
  return {.traffic_ident = target.atc_id.substr(0, kLongestIdent),
          .traffic_dist = distance,
          .traffic_brg = Wrap360(Degrees(bearing)),
          .traffic_hdg = target.heading,
          .traffic_alt = target.altitude,
          .traffic_spd = target.gnd_speed,
          .traffic_vs = target.vert_speed,
          .closure = closure,
          .threat = ClassifyTrafficThreat(distance, target.altitude, closure)};
}

// A higher threat wins at any distance; between equal threats the nearer aircraft does.
bool IsMoreUrgent(const SelectedIntruder& a, const SelectedIntruder& b) {
  return a.threat != b.threat ? a.threat > b.threat : a.traffic_dist < b.traffic_dist;
}

}  // namespace

void AcquireTrafficTargets() {
  tcas.tcas_target_cnt = 0;
  tcas.intruder = {};
  if (!host->traffic) return;
  for (const OtherAircraft& other : AircraftInView(*host->traffic)) {
    // The count goes up before it is used as the index, so the first aircraft stands in element 1.
    TrafficTarget& target = tcas.tcas_targets[++tcas.tcas_target_cnt];
    target = {other.latitude,    other.longitude,    other.atc_id,          other.airline + other.flight_number,
              other.altitude_ft, other.true_heading, other.ground_speed_kt, other.climb_fpm};
    const SelectedIntruder intruder = Assess(target);
    target.threat = intruder.threat;
    if (IsMoreUrgent(intruder, tcas.intruder)) tcas.intruder = intruder;
  }
}

}  // namespace k40::fbw
