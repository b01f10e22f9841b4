#include "host/aircraft/receivers.h"

#include <algorithm>
#include <limits>

#include "host/aircraft/airframe.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::sim {
namespace {

constexpr double kVorRangeNm = 195;
constexpr double kNdbRangeNm = 75;
constexpr double kVorFullScale = 10;  // degrees
constexpr double kLocalizerFullScale = 2.5;
constexpr double kGlideslopeFullScale = 0.7;
constexpr double kGlideslopeAngle = 3;
constexpr double kAntennaOffsetFt = 1000;  // the glideslope's beyond the threshold, the localizer's beyond the far end

// A localizer is heard only in front of its antenna: far out close to its course, nearer in wider of it.
struct Sector {
  double off_course;  // degrees either side
  double range_nm;
};
constexpr Sector kLocalizerCoverage[] = {{10, 25}, {35, 17}};
constexpr double kLocalizerRangeNm = std::ranges::max(kLocalizerCoverage, {}, &Sector::range_nm).range_nm;

struct Marker {
  int code;
  double before_threshold_nm;
  double radius_nm;
};
constexpr Marker kMarkers[] = {{1, 5, 0.3}, {2, 0.55, 0.1}, {3, 0.15, 0.04}};

struct Ils {
  const Airport* airport = nullptr;
  const Runway* runway = nullptr;
};

double Needle(double degrees, double full_scale) { return std::clamp(degrees / full_scale, -1.0, 1.0); }
bool IsTunedTo(const Receiver& receiver, double khz) { return khz > 0 && std::abs(receiver.khz - khz) < 0.6; }

LatLon AlongRunway(const Runway& runway, double feet) {
  return Travel(runway.threshold, runway.true_course, feet / kFeetPerNm);
}

// Where the aircraft is as a runway's localizer sees it: how far off its course, and how far from its antenna.
struct FromLocalizer {
  LatLon antenna;
  double off_course;  // degrees, wrapped to half a turn
  double distance_nm;
};

FromLocalizer SeenFromLocalizer(const Runway& runway, LatLon position) {
  const LatLon antenna = AlongRunway(runway, runway.length_ft + kAntennaOffsetFt);
  return {.antenna = antenna,
          .off_course = Wrap180(TrueBearing(antenna, position) - TrueBearing(antenna, runway.threshold)),
          .distance_nm = DistanceNm(antenna, position)};
}

bool Covers(const FromLocalizer& seen) {
  return std::ranges::any_of(kLocalizerCoverage, [&](const Sector& sector) {
    return std::abs(seen.off_course) <= sector.off_course && seen.distance_nm <= sector.range_nm;
  });
}

// Both ends of a runway often share a frequency, and their sectors meet only over the runway itself: there the end
// that the aircraft is heading for is the one it hears. Anywhere else it hears the one whose sector it is in, or none.
Ils FindIls(const AircraftState& aircraft, const Receiver& receiver, const Scenery& scenery) {
  const Motion& motion = aircraft.motion;
  Ils best;
  double best_alignment = -std::numeric_limits<double>::infinity();
  for (const Airport* airport : scenery.nearby_airports()) {
    if (std::abs(airport->position.lat - motion.position.lat) * 60 > 2 * kLocalizerRangeNm) continue;
    for (const Runway& runway : airport->runways) {
      if (!IsTunedTo(receiver, runway.localizer_khz) || !Covers(SeenFromLocalizer(runway, motion.position))) continue;
      const double alignment = CosDeg(motion.heading - runway.true_course);
      if (alignment > best_alignment) {
        best = {airport, &runway};
        best_alignment = alignment;
      }
    }
  }
  return best;
}

Reception HearIls(const Motion& motion, Ils ils) {
  const Runway& runway = *ils.runway;
  const FromLocalizer seen = SeenFromLocalizer(runway, motion.position);
  const double range_nm = DistanceNm(motion.position, AlongRunway(runway, kAntennaOffsetFt));
  const double height_ft = motion.altitude_ft + kGearHeightFt - ils.airport->elevation_ft;
  const double elevation = Degrees(std::atan2(height_ft, range_nm * kFeetPerNm));
  return {.received = true,
          .ident = runway.localizer_ident,
          .is_ils = true,
          .true_bearing = TrueBearing(motion.position, seen.antenna),
          .range_nm = range_nm,
          .lateral_needle = Needle(seen.off_course, kLocalizerFullScale),
          .vertical_needle = Needle(elevation - kGlideslopeAngle, kGlideslopeFullScale)};
}

Reception HearBeacon(const AircraftState& aircraft, const Receiver& receiver, const Scenery& scenery, double range_nm) {
  const LatLon here = aircraft.motion.position;
  for (const Beacon* beacon : scenery.nearby_beacons()) {
    if (!IsTunedTo(receiver, beacon->khz)) continue;
    const double distance = DistanceNm(here, beacon->position);
    if (distance > range_nm) break;
    const double bearing = TrueBearing(here, beacon->position);
    const double off_course = Degrees(std::asin(SinDeg(bearing - aircraft.air_data.variation - receiver.course)));
    return {.received = true,
            .ident = beacon->ident,
            .true_bearing = bearing,
            .range_nm = distance,
            .lateral_needle = Needle(off_course, kVorFullScale)};
  }
  return {};
}

int MarkerBelow(const Motion& motion, const Runway& runway) {
  for (const Marker& marker : kMarkers) {
    const LatLon place = Travel(runway.threshold, runway.true_course + 180, marker.before_threshold_nm);
    if (DistanceNm(motion.position, place) < marker.radius_nm) return marker.code;
  }
  return 0;
}

}  // namespace

void UpdateReceivers(AircraftState& aircraft, const Scenery& scenery) {
  Radios& radios = aircraft.radios;
  radios.marker = 0;
  for (const Side side : kSides) {
    Receiver& nav = radios.nav[side];
    const Ils ils = FindIls(aircraft, nav, scenery);
    nav.reception = ils.runway ? HearIls(aircraft.motion, ils) : HearBeacon(aircraft, nav, scenery, kVorRangeNm);
    if (ils.runway && radios.marker == 0) radios.marker = MarkerBelow(aircraft.motion, *ils.runway);
    radios.adf[side].reception = HearBeacon(aircraft, radios.adf[side], scenery, kNdbRangeNm);
  }
}

}  // namespace k40::sim
