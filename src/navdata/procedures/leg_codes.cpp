/*
 * Finds the end of a coded leg by geometry. SplitCode cuts the code into turn, path and
 * termination, and the first two letters of the termination choose the search: IC an intercepted
 * course, UD a distance, UA a climb outside arrivals; other endings are tried as a crossing with a
 * course through the fix. Directions in the codes are magnetic, so the variation is added before a
 * point is placed, except in procedure turns outside the FMC. Nothing is kept between calls.
 */
#include "navdata/procedures/leg_codes.h"

#include <algorithm>
#include <cmath>

#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr size_t kTurnPrefixLength = 3;
constexpr double kClimbNm = 19.0 / 6;  // flown while climbing the feet below
constexpr double kDepartureClimbFt = 1200;
constexpr double kMissedApproachClimbFt = 1500;

std::string_view After(std::string_view text, size_t count) { return text.substr(std::min(count, text.size())); }

LegTurn TurnOfCode(std::string_view code) {
  return code.starts_with("/RT") ? LegTurn::Right : code.starts_with("/LT") ? LegTurn::Left : LegTurn::None;
}

bool BeginsWithTrackOrHeading(std::string_view code) { return code.starts_with("/T") || code.starts_with("/H"); }

// +1 to the right, -1 to the left.
double Clockwise(LegTurn turn) { return turn == LegTurn::Right ? 1 : -1; }

// The views point into the code passed to SplitCode, which must outlive them.
struct LegCode {
  LegTurn turn = LegTurn::None;
  std::string_view path;         // "H300"
  std::string_view termination;  // "IC270"
  double direction = 0;          // magnetic

  double TerminationValue() const { return LeadingNumber(After(termination, 2)); }
  // Degrees turned in the turn's own direction: from 350 to 020 is 30 to the right, 330 to the
  // left. Without a turn it would count as left, so callers check first.
  double TurnAngle(double course_before) const { return Wrap360(Clockwise(turn) * (direction - course_before)); }
};

LegCode SplitCode(std::string_view code, std::string_view path_letters) {
  const std::string_view body = PathOfCode(code);
  const size_t slash = body.find('/');
  // A code with one element, such as "/UA3000", has it as both path and termination.
  LegCode parts{TurnOfCode(code), body.substr(0, slash), slash == body.npos ? body : body.substr(slash + 1)};
  if (parts.path.find_first_of(path_letters) == 0) parts.direction = LeadingNumber(parts.path.substr(1));
  return parts;
}

std::optional<LatLon> EndAtDistance(const LegCode& code, const CodedLegSetting& setting) {
  constexpr double kStepNm = 0.1;
  constexpr int kSteps = 500;
  const double wanted = code.TerminationValue();
  for (int step = 1; step < kSteps; ++step) {
    const LatLon point = PointFromCourseDistance(setting.start, code.direction + setting.magvar, step * kStepNm);
    // The distance changes by at most one step at a time, so a tolerance as wide as the step
    // cannot be jumped over. The search gives up after 49.9 NM.
    if (std::abs(DistanceNm(setting.reference, point) - wanted) < kStepNm) return point;
  }
  return std::nullopt;
}

// Where the leg's own direction meets a magnetic course that leaves the fix.
std::optional<LatLon> CrossingAhead(const LegCode& code, const CodedLegSetting& setting, double course_from_fix) {
  constexpr double kAheadWithin = 2;  // degrees
  const double own = code.direction + setting.magvar;
  const double other = course_from_fix + setting.magvar;
  for (const auto& crossing : {CourseIntersection(setting.start, own, setting.fix, other),
                               CourseIntersection(setting.fix, other, setting.start, own)}) {
    // A crossing behind the start lies about 180 degrees off the leg's direction and is refused.
    if (crossing && std::abs(Wrap180(TrueCourse(setting.start, *crossing) - own)) < kAheadWithin) return crossing;
  }
  return std::nullopt;
}

std::optional<LatLon> EndAtIntercept(const LegCode& code, const CodedLegSetting& setting) {
  constexpr double kTurnNmPerDegree = 7.0 / 360;
  const double inbound = code.TerminationValue();
  // For IC270 the course is first sought on the 090 side of the fix, where it is met before the
  // fix, and beyond the fix only if that fails.
  const auto before_fix = CrossingAhead(code, setting, Wrap360(inbound + 180));
  if (!before_fix) return CrossingAhead(code, setting, inbound);
  if (code.turn == LegTurn::None) return before_fix;
  // A turn of 90 degrees carries the end 1.75 NM along the intercepted course.
  const double turn_nm = code.TurnAngle(setting.course_before) * kTurnNmPerDegree;
  return PointFromCourseDistance(*before_fix, inbound + setting.magvar, turn_nm);
}

// The chord of a circle of 1.25 NM radius, exact at each quarter turn and approximate between: 90
// degrees give 1.77 NM, 180 give 2.5, 360 give 0.
double TurnChordNm(double angle) {
  constexpr double kDegreesPerNm = 72;
  if (angle <= 90) return std::hypot(angle, angle) / kDegreesPerNm;
  if (angle <= 180) return std::hypot(180 - angle, angle) / kDegreesPerNm;
  if (angle <= 270) return std::hypot(360 - angle, angle - 180) / kDegreesPerNm;
  return std::hypot(360 - angle, 360 - angle) / kDegreesPerNm;
}

std::optional<LatLon> EndAtAltitude(const LegCode& code, const CodedLegSetting& setting) {
  constexpr double kLiftOffNm = 0.33;
  constexpr double kShortestStraightNm = 0.2;
  double straight = (setting.altitude_ft - setting.elevation_ft) / kDepartureClimbFt * kClimbNm + kLiftOffNm;
  LatLon from = setting.start;
  if (code.turn != LegTurn::None) {
    const double angle = code.TurnAngle(setting.course_before);
    // The chord lies halfway between old and new course: a right turn from 360 to 090 moves the
    // aircraft along 045.
    const double chord_course = Wrap360(code.direction - Clockwise(code.turn) * angle / 2);
    from = PointFromCourseDistance(from, chord_course + setting.magvar, TurnChordNm(angle));
    straight -= TurnChordNm(angle);
  }
  // A climb of 2400 ft above the airport takes 6.66 NM; a 90-degree turn uses 1.77 of them and
  // leaves about 4.9 to fly straight. When the turn uses up the climb, there is no end.
  if (straight <= kShortestStraightNm) return std::nullopt;
  return PointFromCourseDistance(from, code.direction + setting.magvar, straight);
}

// Lays out the turn, and leaves the rest of the code to be flown from its end on the inbound heading.
std::vector<ProcedureTurnPoint> FlyProcedureTurn(LegCode& code, CodedLegSetting& setting, ProcedureUse use) {
  constexpr double kOutboundNm = 3.0;
  constexpr double kAcrossNm = 1.5;
  const bool for_fmc = use == ProcedureUse::Fmc;
  const bool has_heading = code.path.starts_with('H');
  const std::string_view heading = has_heading ? code.path.substr(1) : "";
  const double magvar = for_fmc ? setting.magvar : 0;

  // Heading 300 with a right turn goes out on 120, across on 210 and back on 300. With no heading
  // the FMC goes out on 000, and a right turn comes back on 180.
  const double outbound = for_fmc && !has_heading ? 0 : Wrap360(LeadingNumber(heading) + 180);
  const double across = Wrap360(outbound + 90 * Clockwise(code.turn));
  const LatLon first = PointFromCourseDistance(setting.start, outbound + magvar, kOutboundNm);
  setting.start = PointFromCourseDistance(first, across + magvar, kAcrossNm);
  code.direction = Wrap360(across + 90 * Clockwise(code.turn));
  return {{has_heading ? "PT" + std::string(heading) : "", first}, {Format("PT%03.0f", across), setting.start}};
}

// Takes the setting by value, because a left turn replaces the fix and a right turn the start by a
// point 1.8 NM to the side of the runway's course. Without a turn both stay.
std::optional<LatLon> EndAtApproachIntercept(const LegCode& code, CodedLegSetting setting) {
  constexpr double kTurnOffsetNm = 1.8;
  const double abeam_course = setting.course_before + setting.magvar + 90 * Clockwise(code.turn);
  const LatLon abeam = PointFromCourseDistance(setting.start, abeam_course, kTurnOffsetNm);
  if (code.turn == LegTurn::Left) setting.fix = abeam;
  if (code.turn == LegTurn::Right) setting.start = abeam;
  const auto before_fix = CrossingAhead(code, setting, Wrap360(code.TerminationValue() + 180));
  return before_fix ? before_fix : CrossingAhead(code, setting, code.TerminationValue());
}

std::optional<LatLon> ApproachLegEnd(const LegCode& code, const CodedLegSetting& setting) {
  if (code.termination.starts_with("IC")) return EndAtApproachIntercept(code, setting);
  if (code.termination.starts_with("UD")) return EndAtDistance(code, setting);
  if (code.termination.starts_with("UA")) {
    // A missed approach climbs along the runway, whatever the code's own direction.
    const double distance = (setting.altitude_ft - setting.elevation_ft) / kMissedApproachClimbFt * kClimbNm;
    return PointFromCourseDistance(setting.start, setting.course_before + setting.magvar, distance);
  }
  const auto on_meridian = CrossingAhead(code, setting, 0);
  return on_meridian ? on_meridian : CrossingAhead(code, setting, LeadingNumber(code.termination));
}

}  // namespace

std::optional<LatLon> ParseSidStarLeg(std::string_view code, const CodedLegSetting& setting) {
  const LegCode parts = SplitCode(code, "THC");
  return parts.termination.starts_with("UA") ? EndAtAltitude(parts, setting) : ParseStarLegCode(code, setting);
}

std::optional<LatLon> ParseStarLegCode(std::string_view code, const CodedLegSetting& setting) {
  const LegCode parts = SplitCode(code, "THC");
  if (parts.termination.starts_with("IC")) return EndAtIntercept(parts, setting);
  if (parts.termination.starts_with("UD")) return EndAtDistance(parts, setting).value_or(setting.fix);
  return CrossingAhead(parts, setting, 0);
}

ApproachLegPath ParseApproachLeg(std::string_view code, const CodedLegSetting& setting, ProcedureUse use) {
  LegCode parts = SplitCode(code, "TH");
  CodedLegSetting flown = setting;
  ApproachLegPath path;
  // "/RT/H300/IC270" is an ordinary turn onto a heading; "/RT/IC160" names none, so a procedure
  // turn is laid out first and the intercept is sought from its end.
  if (parts.turn != LegTurn::None && !BeginsWithTrackOrHeading(After(code, kTurnPrefixLength))) {
    path.procedure_turn = FlyProcedureTurn(parts, flown, use);
  }
  path.end = ApproachLegEnd(parts, flown);
  return path;
}

LegTurn TurnOfWord(std::string_view word) {
  return word.size() == kTurnPrefixLength ? TurnOfCode(ToUpper(word)) : LegTurn::None;
}

bool CodeHas(std::string_view code, std::string_view element, size_t from) {
  // With the default index an element that opens the code does not count: "/UA3000" has no "/UA".
  return code.find(element, from) != code.npos;
}

std::string_view PathOfCode(std::string_view code) {
  return After(code, TurnOfCode(code) == LegTurn::None ? 1 : kTurnPrefixLength + 1);
}

std::optional<std::string> PathLabel(std::string_view code) {
  const std::string_view path = PathOfCode(code);
  for (const std::string_view label : {"TR", "HD", "CR"}) {
    if (path.starts_with(label.front())) return std::string(label).append(path.substr(1, 3));
  }
  return std::nullopt;
}

ProcedureLeg VectorLeg(std::string_view code, const std::string& fallback_label) {
  const bool turns_first = BeginsWithTrackOrHeading(After(code, kTurnPrefixLength));
  ProcedureLeg leg;
  leg.role = "VECTOR";
  leg.ident = turns_first || BeginsWithTrackOrHeading(code) ? "VECTORS" : fallback_label;
  leg.leg_code = code;
  // The digits start at index 5 in "/RT/H300" and at index 2 in "/H300".
  leg.course = LeadingNumber(After(code, turns_first ? kTurnPrefixLength + 2 : 2).substr(0, 3));
  return leg;
}

}  // namespace k40::deck
