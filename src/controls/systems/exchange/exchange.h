// What passes, as named variables, between this module and the second module or the cockpit model.
#pragma once

#include "support/clocks.h"
#include "support/lat_lon.h"

namespace k40::deck {

// autoflight.cpp: the autopilot's state comes in.
void CopyAutoflightModes();
void CopyHeadingTrackSelection();
void FollowAutopilotEngagement();
// The bar pulled with an autopilot engaged: the autothrottle's arm switches go off too when so configured.
void OnBarPulledWhileEngaged();
void FollowDisengageBar();
void PressRequestedAutopilotKey();
void MatchHostFlightDirector();

// guidance.cpp: the flight management computer's targets go out.
void PublishCrossTrack();
// For the moment that the frame stood for, `share_to_end` of it before its end.
void PublishRouteHeading(double share_to_end);
bool RouteHeadingOwedAhead();
void PublishGuidanceTargets(SimSeconds real_times_moment);
void PublishOwedTopOfDescentValues(SimSeconds real_times_moment);
// The VNAV path as the flight management works it out now.
struct PathValues {
  int vert_dev = 0;
  double cross_at_elev = 0;
};
PathValues WorkOutPathValues();
// Where a frame left the aircraft, its path and the waypoint it was flying to, for the path at a moment of the next.
struct PathAtFrameEnd {
  PathValues path;
  LatLon plane_pos;
  double plane_alt = 0;
  int waypoint = 0;
  LatLon waypoint_pos;
  double dist_to_waypoint = 0;
  double change_dist = 0;
  bool waypoint_changed = false;  // the frame ended flying to another waypoint than the frame before had
};
PathAtFrameEnd WorkOutPathAtFrameEnd();
// Whether the aircraft flew to another waypoint at the end of the frame from `start` to `end` than at its start.
bool ChangesWaypoint(const PathAtFrameEnd& start, const PathAtFrameEnd& end);
// The path for the moment `share_to_end` of the frame before its end that `start` began, as the flight management's
// step at `guidance_share_to_end` worked it out. That step sequences the waypoint only if the step before it, at
// `measured_share_to_end`, had measured its distance within the change distance: a waypoint sequenced in the frame
// is passed by the moment only if its distance, closing at the frame's pace, had crossed the change distance before
// that measurement. A waypoint that changed without its distance crossing is no passage, and the path goes out as the
// frame before left it. The path's altitude is the step's, measured against the aircraft's height at the moment; so
// too in the frame after one that changed the waypoint, which left the new leg's deviation as old as itself.
PathValues PathValuesWithin(const PathAtFrameEnd& start, const PathAtFrameEnd& end, double share_to_end,
                            double guidance_share_to_end, double measured_share_to_end);
void PublishPathValues(const PathValues& path);
void PublishNextWaypointAngle();
void PublishPathValues();           // the path and the next waypoint's angle
void PublishDestinationDistance();  // on every frame
void PublishRouteAndTakeoffData();
void UpdateIntegratedApproach();
void PublishIntegratedApproachRunway();  // between the approach's slots when time runs faster

// thrust.cpp
void ExchangeThrustRating();
void ExchangeThrustSettings();
void ExchangeFlightBagThrust();

// indications.cpp: values that are copied for the displays and the crew alerts.
void PredictAirspeed();
// The second module's smoothed airspeed as it stands now. The displays take it again as they are armed to draw, when
// both modules have run their frame: at 16x the copy of the frame before would be most of a second of flight old.
void CopySmoothedAirspeed();
void CopyGuidanceAndSurfaces();
void CopyLimitsAndCabinPressure();
void CopyBrakeTemperatures();
void CopyAutobrakeSelector();
void PublishSystemValues();  // on every frame
void ExchangeSystemValues();
void CopyFireAndFuelIndications();
void CopyTcasAndAlertValues();
void CopyGpwsOverrides();

// display_controls.cpp: the cockpit model's switches and commands for the displays.
void ShowPoweredUpContents();
void FollowPfdMfdSwitch();
void CopyCaptRangeKnob();
void FollowNdMapKnob();
void PollStandbyBrightnessKeys();
void PassOnCockpitCduKeys();
void ObeyChecklistCommands();

}  // namespace k40::deck
