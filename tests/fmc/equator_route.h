#pragma once

#include <string>
#include <utility>

#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "route/state.h"

// Test routes lie near the equator, where a minute of either coordinate is a nautical mile. They start at 10E, so
// that a distance measured through a discontinuity's 0N 0E shows.
namespace k40::deck {

inline LatLon At(double east_nm, double north_nm = 0) { return {north_nm / 60, 10 + east_nm / 60}; }

inline RouteLeg Waypoint(std::string id, double east_nm, double north_nm = 0) {
  RouteLeg leg;
  leg.id = std::move(id);
  leg.pos = At(east_nm, north_nm);
  leg.alt = 20000;
  leg.ias_restr = 300;
  return leg;
}

inline RouteLeg WithAltitude(RouteLeg leg, AltitudeRule rule, double altitude) {
  leg.SetRestricted(true, leg.HasSpeedRestriction());
  leg.restr_type = rule;
  leg.alt_restr = altitude;
  return leg;
}

inline RouteLeg WithSpeed(RouteLeg leg, double speed) {
  leg.SetRestricted(leg.HasAltitudeRestriction(), true);
  leg.ias_restr = speed;
  return leg;
}

inline RouteLeg InMissedApproach(RouteLeg leg) {
  leg.via = kViaMissedApproach;
  return leg;
}

// Makes `legs` the active route, with the aircraft at the origin flying to leg 1.
inline void ActivateRoute(RouteLegs legs) {
  route.active_route_legs = route.modified_route_legs = std::move(legs);
  route.fms_fpln_active = RouteState::Active;
  route.stpos = 1;
  route.bod_pos = FpCnt();
  lnav.segment = {ActiveLeg(0).id, ActiveLeg(0).pos, ActiveLeg(1).id, ActiveLeg(1).pos};
  flight.plane_pos = ActiveLeg(0).pos;
  MeasureActiveLeg();
}

inline void MoveTo(double east_nm, double north_nm = 0) {
  flight.plane_pos = At(east_nm, north_nm);
  MeasureActiveLeg();
}

}  // namespace k40::deck
