/*
 * Judges how soon an intruder and the own aircraft will meet, and works out the vertical manoeuvre
 * that keeps them apart. ChooseSensitivityLevel has to run first, since its level picks the table
 * row that grading and advisory both use. ClosureWith turns a target into times to meet, from
 * which ClassifyTrafficThreat grades it. ComputeResolutionAdvisory then reads the selected
 * intruder and the announcements already made from the shared `tcas` state, and writes the sense,
 * altitude and limits back there.
 */
#include "panels/tcas/threats.h"

#include <algorithm>

#include "fbw/readers.h"

namespace k40::fbw {
namespace {

// A threat either meets us within `tau` seconds, or is already within `distance_nm` and near our altitude.
struct Thresholds {
  double tau;
  double distance_nm;
};

struct Sensitivity {
  Thresholds traffic;
  Thresholds resolution;
  double margin_ft;  // by which a resolution advisory passes the intruder
};

constexpr Sensitivity kSensitivities[] = {
    {{20, 0.30}, {0, 0}, 0},        // below 1000 ft radio altitude
    {{25, 0.33}, {25, 0.20}, 300},  // below 2350 ft radio altitude
    {{30, 0.48}, {30, 0.35}, 300},  // below 5000 ft
    {{40, 0.75}, {35, 0.55}, 350},  // below 10000 ft
    {{45, 1.00}, {40, 0.80}, 400},  // below 20000 ft
    {{48, 1.30}, {45, 1.10}, 600},
};

constexpr double kTrafficBandFt = 850;
constexpr double kResolutionBandFt = 600;
constexpr double kNeverSeconds = 99;
constexpr double kLookAheadSeconds = 20;
constexpr double kEscapeFpm = 1500;
constexpr double kPitchPerFpm = 0.003;
constexpr double kKnotsPerMps = 1.94384;

// Gap and rate must have the same sign to close: 600 ft at 20 ft a second gives 30 s. Otherwise
// the result is 99, above each tau in the table, so time alone raises no alert.
double SecondsToClose(double gap, double rate_per_second) {
  if (gap == 0) return 0;
  return gap * rate_per_second > 0 ? gap / rate_per_second : kNeverSeconds;
}

// The pitch change is in proportion to the missing vertical speed: from level flight, 1500 ft a
// minute adds 4.5 degrees.
double PitchFor(double fpm) { return -ReadPitchAttitude() + kPitchPerFpm * (fpm - ReadVerticalSpeedFpm()); }
double PathAngleFor(double fpm) { return Degrees(std::atan2(fpm, ReadGroundSpeedFpm())); }

AdvisoryLimits AtLeast(double fpm) { return {.vs_min = fpm, .fpa_tgt = PathAngleFor(fpm), .pitch_min = PitchFor(fpm)}; }
AdvisoryLimits AtMost(double fpm) { return {.vs_max = fpm, .fpa_tgt = PathAngleFor(fpm), .pitch_max = PitchFor(fpm)}; }

}  // namespace

void ChooseSensitivityLevel() {
  const double height = ReadHeightOverGroundFeet();
  const double altitude = ReadIndicatedAltitude();
  // The first true entry gives the table row, so the order must match kSensitivities; the final
  // `true` guarantees a match.
  const bool below[] = {height < 1000, height < 2350, altitude < 5000, altitude < 10000, altitude < 20000, true};
  tcas.tcas_sensitivity_level = static_cast<int>(std::ranges::find(below, true) - below);
}

Closure ClosureWith(const TrafficTarget& target, double distance_nm) {
  const double knots =
      ReadGroundSpeedMps() * kKnotsPerMps - CosDeg(ReadTrueHeading() - target.heading) * target.gnd_speed;
  const double fpm = target.vert_speed - ReadVerticalSpeedFpm();
  // Whole feet, so that traffic at our own level counts as level with us.
  const double above_ft = std::round(ReadIndicatedAltitude() - target.altitude);
  return {knots, SecondsToClose(distance_nm, knots / 3600), fpm, SecondsToClose(above_ft, fpm / 60)};
}

TrafficThreat ClassifyTrafficThreat(double distance_nm, double altitude_ft, const Closure& closure) {
  const double apart_ft = std::abs(ReadIndicatedAltitude() - altitude_ft);
  const auto is_within = [&](Thresholds thresholds, double band_ft) {
    // Both times must be short, so the larger one counts. The strict comparisons let the zeros of
    // level 0 rule out a resolution advisory.
    return std::max(closure.traffic_tau, closure.traffic_vtau) < thresholds.tau ||
           (distance_nm < thresholds.distance_nm && apart_ft < band_ft);
  };
  const Sensitivity& sensitivity = kSensitivities[tcas.tcas_sensitivity_level];
  if (is_within(sensitivity.resolution, kResolutionBandFt)) return TrafficThreat::ResolutionAdvisory;
  return is_within(sensitivity.traffic, kTrafficBandFt) ? TrafficThreat::TrafficAdvisory : TrafficThreat::None;
}

void ComputeResolutionAdvisory() {
  using enum AdvisorySense;
  const SelectedIntruder& intruder = tcas.intruder;
  const double altitude = ReadIndicatedAltitude();
  const double above_ft = std::round(altitude - intruder.traffic_alt);
  // At equal altitude a level or descending intruder is passed above, a climbing one below.
  const bool pass_above = above_ft > 0 || (above_ft == 0 && intruder.traffic_vs <= 0);
  const double margin = kSensitivities[tcas.tcas_sensitivity_level].margin_ft;
  // With a 400 ft margin, an intruder at 10000 ft climbing 600 ft a minute gives 10000 + 200 + 400
  // = 10600 ft.
  tcas.tcas_ra_alt =
      intruder.traffic_alt + intruder.traffic_vs / 60 * kLookAheadSeconds + (pass_above ? margin : -margin);

  if (pass_above) {
    const bool clear = altitude >= tcas.tcas_ra_alt;
    // Once the altitude is reached, LevelOff follows only an announced climb; without one, the
    // present path was enough and is merely monitored.
    tcas.tcas_ra_sense = !clear ? Climb : tcas.voices.tcas_climb_voice_played ? LevelOff : MonitorVerticalSpeed;
    tcas.limits = AtLeast(clear ? 0 : kEscapeFpm);
  } else {
    const bool clear = altitude <= tcas.tcas_ra_alt;
    tcas.tcas_ra_sense = !clear ? Descend : tcas.voices.tcas_descend_voice_played ? LevelOff : MonitorVerticalSpeed;
    tcas.limits = AtMost(clear ? 0 : -kEscapeFpm);
  }
}

}  // namespace k40::fbw
