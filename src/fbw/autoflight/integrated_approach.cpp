// Course and glide-path needles made from the destination runway, for approaches without a ground station.
#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "interface/autoflight.h"

namespace k40::fbw {
namespace {

constexpr double kPathDegrees = 3;
constexpr double kHeightAtThresholdFt = 100;

double UpdateCourseOffset() { return ian.ian_course_offset = Wrap180(ian.dest_rwy_fac - ian.dest_rwy_trk); }

void ReadCourseAndDistance() {
  ian.dest_rwy_fac = ReadNamed(kDestinationRunwayFac);
  ian.dest_rwy_nm = ReadNamed(kDestinationRunwayNm);
}

// The runway's bearing and the field's elevation, read once a cycle and kept from one read to the next, with the
// course and distance of the same moment; between those reads the glide path takes the course and distance that the
// course needle read last. When time runs faster they are read at real time's moments of the flight, once a simulated
// second: at the step alone, at 16x the bearing to the threshold stood for 16 s of the approach, and the course needle
// swung to it a degree or more at each read.
void ReadRunwayAtItsMoment() {
  if (!AtRealTimesMoment(kReadApproachRunwayStep)) return;
  ReadCourseAndDistance();
  ian.dest_rwy_trk = ReadNamed(kDestinationRunwayTrk);
  ian.dest_elev = ReadNamed(kDestinationElevation);
}

double IanGlidePathDeviation() {
  const double ian_along_nm = CosDeg(UpdateCourseOffset()) * ian.dest_rwy_nm;
  const double ian_path_altitude =
      SinDeg(kPathDegrees) * ian_along_nm * kFeetPerNm + ian.dest_elev + kHeightAtThresholdFt;
  return LimitMagnitude(-0.15 * (ian_path_altitude - ReadIndicatedAltitude()), 119);
}

double CourseGain(double distance_nm) {
  if (distance_nm > 6) return 600;
  return distance_nm > 1 ? 6000 / distance_nm : 1000;
}

double IanCourseDeviation() {
  ReadCourseAndDistance();
  return LimitMagnitude(-SinDeg(UpdateCourseOffset()) * CourseGain(ian.dest_rwy_nm), 127);
}

}  // namespace

// The captures of the final approach course and the glide path watch these needles on every frame when time runs
// faster: moved at their steps alone, they would stand for up to three frames, nearly three seconds of the approach at
// 16x, and the selection that arms FAC would wait up to sixteen.
void UpdateIntegratedApproach() {
  if (IsDue(kReadIntegratedApproach)) ian.fmc_ian_appr = ReadNamed(kFmcIanApproach) != 0;
  if (!IsDue(kMoveApproachNeedles) || !ian.fmc_ian_appr) return;
  ReadRunwayAtItsMoment();
  ian.ian_gp_needle = IanGlidePathDeviation();
  ian.ian_fac_needle = IanCourseDeviation();
  WriteNamed(kIanGpNeedle, ian.ian_gp_needle);
  WriteNamed(kIanFacNeedle, ian.ian_fac_needle);
}

}  // namespace k40::fbw
