#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/flight_phase.h"
#include "displays/instruments/flight/attitude.h"
#include "displays/instruments/hud/elements.h"
#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kPathAboveKt = 20;
constexpr double kSymbolAboveFt = 4;
constexpr double kSpeedCuesAboveFt = 200;
constexpr double kGuidanceAboveFt = 50;
constexpr double kGlideLineAboveFt = 60;
constexpr double kRadioAltitudeRangeFt = 2500;
constexpr double kDescendingFpm = -100;
constexpr double kLargestSpeedErrorKt = 50;
constexpr double kStallMarginAtStall = 13000;
constexpr double kStallMarginPerDegree = 1000;
constexpr double kLimitLineWithinDegrees = 5;
constexpr double kAimPointFt = 1000;
constexpr double kGlideLineWithinNm = 10;
constexpr int kGlideLineWithinDegrees = 50;
constexpr double kGlideLineDescent = 3.4;  // puts the line through the wings of a symbol on a 3 degree path
constexpr double kCueDegreesPerRollError = 0.2;

// The place of a direction that lies this many degrees below the horizon.
double BelowHorizonY(double degrees) { return (degrees - flight.plane_pitch) * HudPitchScale(); }

void DrawSymbol(const Instrument& hud, Point at) {
  const Pen pen{hud.green, 2};
  hud.canvas.Ellipse(Rect::Around(at + Point{0, 6}, 8), pen);
  for (const double side : {-1, 1}) {
    hud.canvas.Lines({at + Point{side * 7, 10.5}, at + Point{side * 14, 14}, at + Point{side * 24, 14}}, pen);
  }
}

// Off the left wing, a unit for a knot: a bar for the speed error and a caret for the acceleration.
void DrawSpeedCues(const Instrument& hud, Point at) {
  const Pen pen{hud.green, 2};
  const double wing_y = at.y + 14;
  const double error = LimitMagnitude(speed_cues.smoothed_airspeed - host_ap.ap_spdbug, kLargestSpeedErrorKt);
  const double end_y = std::abs(error) < 1 ? wing_y : wing_y - error;
  hud.canvas.Polygon({{at.x - 20, wing_y}, {at.x - 25, wing_y}, {at.x - 25, end_y}, {at.x - 20, end_y}}, pen);

  const double caret_y = wing_y - (speed_cues.predicted_speed - speed_cues.smoothed_airspeed);
  hud.canvas.Lines({{at.x - 35, caret_y - 3}, {at.x - 30, caret_y}, {at.x - 35, caret_y + 3}}, pen);
}

// The advisory's path is positive for a climb.
void DrawTcasTarget(const Instrument& hud, double x) {
  if (tcas_advisory.tcas_advisory_level <= 0 || std::abs(tcas_advisory.tcas_ra_fpa_tgt) >= kNoTcasLimit) return;
  const Pen pen{hud.green, 2};
  const Rect box{x - 8, BelowHorizonY(-tcas_advisory.tcas_ra_fpa_tgt) - 14, 80, 40};
  hud.canvas.Rectangle(box, pen);
  hud.canvas.Line(box.Corner(), {box.x - 20, box.y - 60}, pen);
  hud.canvas.Line({box.Right(), box.y}, {box.Right() + 20, box.y - 60}, pen);
}

// It closes on the symbol as the stall nears.
void DrawIncidenceLimit(const Instrument& hud, Point at) {
  const double degrees_left = (flight.stall_margin - kStallMarginAtStall) / kStallMarginPerDegree;
  if (degrees_left > kLimitLineWithinDegrees) return;
  const Pen hairline{hud.green, 0.5};
  const double y = at.y + degrees_left * HudPitchScale();
  hud.canvas.Line({at.x - 30, y}, {at.x + 30, y}, hairline);
  for (const double x : {at.x - 30, at.x + 25}) hud.canvas.Rectangle({x, y, 5 * hud.stretch, 5}, hairline);
}

bool IsOnFinal() {
  const RunwayRecord* runway = DestinationRunway();
  if (!runway || flight.radio_altitude <= kGlideLineAboveFt) return false;
  const LatLon aim = PointFromCourseDistance(runway->pos, runway->course + flight.mgvar, kAimPointFt / kFeetPerNm);
  const DistanceCourse to_aim = GreatCircleDistanceCourse(flight.plane_pos, aim);
  return to_aim.distance < kGlideLineWithinNm &&
         AngleDifference(ToMagnetic(to_aim.course), runway->course) <= kGlideLineWithinDegrees;
}

// The labels stand clear of the line's ends, so that its last dash does not read as part of the figure.
void DrawGlideLine(const Instrument& hud, double x) {
  const double y = BelowHorizonY(kGlideLineDescent);
  hud.canvas.Line({x - 100, y}, {x + 100, y}, {hud.green, 2, {4, 5}});
  for (const double label_x : {x - 138, x + 102}) hud.ScaleText("-3.00", {{label_x, y - 4}, 9}, hud.green);
}

// Beside the symbol's right wing: under it, the figure ran into the speed-error tape and the guidance cue, and in a
// climb into the compass. It keeps between the tapes, under the mode annunciations and above the compass, so that no
// digit is cut off.
Point RadioAltitudePlace(Point symbol) {
  constexpr double kBesideWing = 30;
  constexpr double kFurthestLeft = -180;  // the speed tape's edge, from the boresight
  constexpr double kFurthestRight = 144;  // the altitude tape's edge, less the width of the box
  constexpr double kHighest = -100;       // under the A/P status
  constexpr double kLowest = 138;         // above the compass's heading bug
  return {std::clamp(symbol.x + kBesideWing, kFurthestLeft, kFurthestRight),
          std::clamp(symbol.y + 4, kHighest, kLowest)};
}

void DrawRadioAltitude(const Instrument& hud, Point symbol) {
  if (flight.radio_altitude >= kRadioAltitudeRangeFt) return;
  const Point at = RadioAltitudePlace(symbol);
  hud.ScaleText(Format("%4d", Round(flight.radio_altitude)), {at, 14}, hud.green);

  const FlashTimers& timers = phase_flags.pfd_hud_flash_timers;
  const bool noteworthy = timers.altitude_2500.Running() || flight.radio_altitude < flight.decision_height;
  const bool lit = !timers.decision_height.Running() || SlotPassed(0);
  if (flight.vert_spd < kDescendingFpm && noteworthy && lit) {
    hud.canvas.Rectangle({at.x, at.y - 1.5, 44, 15}, hud.green);
  }
}

// The pilot flies the flight path symbol onto it.
void DrawGuidanceCue(const Instrument& hud) {
  const bool switched_on = autoflight.fd_switch[Side::Capt] || autoflight.fd_switch[Side::Fo];
  if (!host_ap.flight_director_on || !switched_on || flight.radio_altitude <= kGuidanceAboveFt) return;
  const double x = (FlightPathDrift() + kCueDegreesPerRollError * FlightDirectorRollError()) * HudPitchScale();
  const double y = BelowHorizonY(FlightPathDescent() + FlightDirectorPitchError());
  hud.canvas.Ellipse(Rect::Around({x, y + 6}, 5), {hud.green, 2});
}

}  // namespace

void DrawHudFlightPath(const Instrument& hud) {
  // Without a true attitude the symbol has no place, and the radio altitude stands beside the wing.
  const bool moving = flight.attitude_valid && flight.ground_speed > kPathAboveKt;
  const Point path = moving ? Point{FlightPathDrift() * HudPitchScale(), BelowHorizonY(FlightPathDescent())} : Point{};
  if (moving) {
    if (flight.radio_altitude > kSymbolAboveFt) DrawSymbol(hud, path);
    if (flight.radio_altitude > kSpeedCuesAboveFt) DrawSpeedCues(hud, path);
    DrawTcasTarget(hud, path.x);
    DrawIncidenceLimit(hud, path);
  }
  if (IsOnFinal()) DrawGlideLine(hud, path.x);
  DrawRadioAltitude(hud, path);
  if (flight.attitude_valid) DrawGuidanceCue(hud);
}

}  // namespace k40::deck
