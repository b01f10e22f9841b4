#pragma once

#include <optional>

#include "displays/instruments/flight/instrument.h"

namespace k40::deck {

// Around the origin, far enough to fill any window at any attitude.
void DrawSkyAndGround(Canvas& canvas, double horizon_y, Color sky, Color ground);

// The ladder of the PFD and the standby display. Widths are those of half a line.
struct PitchLadder {
  double units_per_degree;
  double reach;  // no line farther than this from the origin can be seen
  double horizon_width;
  double ten_degree_width;  // the lines between are a half and a quarter of it
  double short_line_offset;
  TextPlace left_number;
  std::optional<TextPlace> right_number;
};
void DrawPitchLadder(const Instrument& instrument, const PitchLadder& ladder);

// Black wings about a square, outlined white. The measures are those of the right wing.
struct AircraftWings {
  double root, tip, half_thickness, drop;
};
void DrawAircraftWings(const Instrument& instrument, const AircraftWings& wings);

// A line along the radius, at an angle clockwise from the top.
void DrawRadialTick(Canvas& canvas, double angle, double from_radius, double to_radius, const Pen& pen);

// How far the flight director's cues lie from centre, in degrees: to the right, and downward.
double FlightDirectorRollError();
double FlightDirectorPitchError();

// The flight path in degrees: below the horizon, and right of the nose.
double FlightPathDescent();
double FlightPathDrift();

// The ball's travel, 8 units each way.
double SlipOffset();

}  // namespace k40::deck
