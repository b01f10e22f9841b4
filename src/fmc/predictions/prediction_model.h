#pragma once

#include <optional>

#include "route/leg.h"
#include "route/walk.h"

// What the passes over the active route have in common. Altitudes are feet, distances NM, speeds knots.
namespace k40::deck {

// Down to a multiple of ten; values up to 100 stay as they are.
double RoundAltitude(double altitude);

// Never so low that a time or a burn per mile has no value.
double PredictedGroundSpeed(double true_airspeed, double tailwind = 0);

// Feet gained or lost over a distance at a rate in ft/min.
double HeightOver(double distance, double rate, double ground_speed);

// The tailwind towards a waypoint, which is also noted on the waypoint before it.
double PredictWindTowards(int leg);

// Leaves a leg with a speed constraint alone. Mach 0 has the speed flown in knots.
void SetPredictedSpeed(RouteLeg& leg, double ias, double mach);

// Whether the leg has an at or an at-or-below constraint.
bool HasCeiling(const RouteLeg& leg);

// The first leg from `first` on, short of the destination, that has one.
std::optional<int> NextClimbLimit(int first);

// The stretches from the waypoint before the active leg up to leg `last`, ending where the missed approach begins.
std::vector<RouteStretch> StretchesAhead(int last);

// The aircraft as a pass flies it up the route.
struct PredictedClimb {
  double altitude = 0;
  double weight = 0;     // lb
  double rate = 0;       // ft/min, above 0
  double fuel_flow = 0;  // lb/h
  double wind = 0;       // tailwind on the present stretch

  // Takes the rate and the fuel flow from the climb profile, unless the configuration asks for a fixed rate.
  void LookUpRate(double at_altitude);
  void LookUpRate(const RouteStretch& stretch);

  double GroundSpeed() const;
  // At the present rate, as a first estimate.
  double DistanceToGain(double feet) const;

  // These follow the climb profile: the rate and the fuel flow change as the altitude rises through its bands, so
  // that a long leg is not climbed at the rate of its first thousand feet.
  PredictedClimb After(double distance) const;
  double GainOver(double distance) const { return After(distance).altitude - altitude; }
  double DistanceToClimb(double feet) const;
  void BurnOver(double distance) { weight = After(distance).weight; }
};

}  // namespace k40::deck
