#pragma once

#include "platform/geometry.h"
#include "support/side.h"

namespace k40::deck {

struct HeadingChange {
  Side side = Side::Right;  // equal headings count as right
  double angle = 0;         // 0 to 180 degrees
};

// The shorter way round from one heading to another.
HeadingChange ShortestTurn(double from, double to);

// The same with the angle cut to whole degrees.
HeadingChange TurnDirectionAndAngle(double from, double to);

Side TurnDirection(double from, double to);

// 0 to 180, cut to whole degrees.
int AngleDifference(double a, double b);

// From the aircraft's heading to the MCP heading.
HeadingChange HeadingBugDifference();

// A true course as a magnetic one at the aircraft's position, 0 to below 360.
double ToMagnetic(double true_course);

// The screen point `distance` from `origin` along `bearing`, on a map that has `reference_heading` up.
Point OffsetPointByBearing(Point origin, double distance, double bearing, double reference_heading);

}  // namespace k40::deck
