/*
 * Compares headings in degrees, with ShortestTurn as the base of the other comparisons, and
 * converts true courses and map bearings.
 */
#include "fmc/headings.h"

#include <cmath>

#include "common/flight_data.h"
#include "support/numbers.h"

namespace k40::deck {

HeadingChange ShortestTurn(double from, double to) {
  const double difference = std::abs(to - from);
  const bool across_north = difference > 180;
  // From 350 to 10 the difference is 340, so the short way crosses north and the plain order is
  // reversed: right, by 360 - 340 = 20.
  const bool clockwise = (to >= from) != across_north;
  return {clockwise ? Side::Right : Side::Left, std::abs(across_north ? 360 - difference : difference)};
}

HeadingChange TurnDirectionAndAngle(double from, double to) {
  const HeadingChange turn = ShortestTurn(from, to);
  return {turn.side, std::trunc(turn.angle)};
}

Side TurnDirection(double from, double to) { return ShortestTurn(from, to).side; }

int AngleDifference(double a, double b) { return Truncate(ShortestTurn(a, b).angle); }

HeadingChange HeadingBugDifference() { return ShortestTurn(flight.plane_hdg, host_ap.ap_heading_bug); }

double ToMagnetic(double true_course) { return Wrap360(true_course - flight.mgvar); }

Point OffsetPointByBearing(Point origin, double distance, double bearing, double reference_heading) {
  const double angle = bearing - reference_heading;
  // Screen y grows downward, hence the minus: a bearing equal to the reference heading lies
  // straight up.
  return {origin.x + distance * SinDeg(angle), origin.y - distance * CosDeg(angle)};
}

}  // namespace k40::deck
