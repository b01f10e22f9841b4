/*
 * Works from the destination back towards the origin, raising the altitude leg by leg until it
 * meets the cruise level, and writes altitudes and speeds into the active legs. DescentPass
 * carries the altitude, the last leg counted and the nearest constraint further down the route.
 * Constraints are applied before the altitude is stored, so they shape the legs that come before
 * them as well. The leg where the pass ends is then the start of a forward sweep that caps the
 * speeds, which has to come second because it reads what the pass has written.
 */
#include "fmc/predictions/descent_legs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/config.h"
#include "controls/state/autoflight.h"
#include "fmc/performance_state.h"
#include "fmc/predictions/prediction_model.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// The nearest constraint before a leg that has taken the aircraft down to this altitude already, or null.
const RouteLeg* EarlierLimit(int index, int toc_leg, double altitude) {
  // Searches from the nearest leg back to the top of climb and never looks at leg 0.
  for (int i = index - 1; i >= std::max(toc_leg, 1); --i) {
    const RouteLeg& leg = ActiveLeg(i);
    const bool limits = leg.alt_restr == 0 ? leg.HasAltitudeRestriction() : HasCeiling(leg) && leg.alt_restr > 0;
    if (limits && LowerAltitude(leg) <= altitude) return &leg;
  }
  return nullptr;
}

// Where the leg's own constraint puts an aircraft that would otherwise cross at this altitude.
std::optional<double> ConstrainedAltitude(const RouteLeg& leg, double altitude) {
  // No value means that the constraint asks for no change: at or above 5000 ft turns 4200 into
  // 5000 but leaves 6000 alone. ApplyConstraints then goes on to its other rules for the speed.
  if (!leg.HasAltitudeRestriction()) return std::nullopt;
  const double lower = LowerAltitude(leg);
  switch (leg.restr_type) {
    case AltitudeRule::At: return lower;
    case AltitudeRule::AtOrAbove: return altitude < lower ? std::optional(lower) : std::nullopt;
    case AltitudeRule::AtOrBelow: return altitude > leg.alt_restr ? std::optional(UpperAltitude(leg)) : std::nullopt;
    case AltitudeRule::Window: return altitude < lower ? lower : UpperAltitude(leg);
  }
  return std::nullopt;
}

void SetDescentSpeed(RouteLeg& leg) { SetPredictedSpeed(leg, speeds.descent_ias, speeds.descent_mach); }

// Once slowed down for a constraint, the aircraft stays slow.
void KeepSpeedOfEarlierLimit(RouteLeg& leg, const RouteLeg& limit) {
  const bool slower =
      limit.ias_restr < leg.ias_restr || (limit.ias_restr < speeds.descent_ias && !leg.HasSpeedRestriction());
  if (!limit.HasSpeedRestriction() || !slower) return SetDescentSpeed(leg);
  leg.ias_restr = limit.ias_restr;
  leg.mach_restr = 0;
}

void ApplyDescentSpeedRestrictions(RouteLeg& leg) {
  // The two restrictions do not add up. For a leg in reach of a transition altitude that lies
  // above the other one, the second branch is not tried, even if the first changes nothing.
  if (leg.alt <= config.DescTransAltRest && config.DescTransAltRest > config.DesAltRest) {
    const double speed = speed_cues.weight_speed_floor > 0 ? speed_cues.weight_speed_floor : config.DescTransSpdRest;
    if (config.DescTransSpdRest > 0 && leg.ias_restr > std::min(speed, config.DescTransSpdRest)) {
      SetPredictedSpeed(leg, speed, 0);
    }
  } else if (config.DesSpdRest > 0 && leg.alt <= config.DesAltRest && leg.ias_restr > config.DesSpdRest) {
    SetPredictedSpeed(leg, config.DesSpdRest, 0);
  }
}

class DescentPass {
 public:
  DescentPass(int toc_leg, int cruise_level) : toc_leg_(toc_leg), cruise_level_(cruise_level) {}

  // Returns the last leg at the cruise level, or 0 when the descent never gets up to it.
  int Run() {
    for (int i = FpCnt() - 1; i >= 1; --i) {
      RouteLeg& leg = route.active_route_legs[i];
      if (!ClimbBackTo(leg)) continue;
      ApplyConstraints(i);
      // Legs up to toc_stpos still pass through the constraints, so the altitude carries on, but
      // their stored altitude remains that of the climb.
      if (i <= predictions.toc_stpos) continue;
      // The rounded value is carried on too, so the next leg back builds on the altitude that this
      // one shows.
      leg.alt = altitude_ = RoundAltitude(altitude_);
      ApplyDescentSpeedRestrictions(leg);
      if (altitude_ < cruise_level_) continue;
      leg.alt = cruise_level_;
      SetPredictedSpeed(leg, speeds.cruise_ias, speeds.cruise_mach);
      return i;
    }
    return 0;
  }

 private:
  // False for a leg that is no part of the descent.
  bool ClimbBackTo(RouteLeg& leg) {
    // The altitude of a missed approach point restarts the descent from there, although the leg
    // itself is then skipped and later_leg_ stays where it was.
    if (leg.IsMissedApproachPoint() && leg.alt_restr != kUnset) leg.alt = altitude_ = leg.alt_restr;
    if (!leg.HasPosition() || leg.IsMissedApproach() || leg.IsMissedApproachPoint()) return false;
    const double distance = DistanceNm(later_leg_->pos, leg.pos);
    // Two waypoints at one place count once, except when the later one is a vectors leg.
    if (distance == 0 && later_leg_->id != kVectorsId) return false;
    altitude_ += HeightOver(distance, predictions.tod_rod, PredictedGroundSpeed(predictions.descent_tas_estimate));
    // Moved only for legs that count, so the next distance spans the skipped ones directly.
    later_leg_ = &leg;
    return true;
  }

  void ApplyConstraints(int index) {
    RouteLeg& leg = route.active_route_legs[index];
    if (leg.HasAltitudeRestriction()) later_constraint_ = &leg;
    const RouteLeg* limit = EarlierLimit(index, toc_leg_, altitude_);
    // The aircraft cannot be higher here than where an earlier constraint has already brought it:
    // if the way back gives 9000 ft and an earlier leg is at 8000, this leg gets 8000. The leg's
    // own constraint is applied afterwards and so has the last word.
    if (limit) altitude_ = LowerAltitude(*limit);

    if (const std::optional<double> constrained = ConstrainedAltitude(leg, altitude_)) {
      altitude_ = *constrained;
      if (leg.ias_restr == kUnset) SetDescentSpeed(leg);
    } else if (limit) {
      KeepSpeedOfEarlierLimit(leg, *limit);
    } else if (later_constraint_ && later_constraint_->ias_restr > speeds.descent_ias) {
      SetPredictedSpeed(leg, later_constraint_->ias_restr, 0);
    } else if (index > predictions.toc_stpos) {
      SetDescentSpeed(leg);
    }
  }

  int toc_leg_;
  int cruise_level_;
  // Both pointers refer to legs of the active route, so no leg may be added or removed during the
  // pass. This one must be declared before altitude_, whose starting value is read through it.
  const RouteLeg* later_leg_ = &ActiveLeg(FpCnt());
  const RouteLeg* later_constraint_ = nullptr;
  double altitude_ = later_leg_->alt_restr;
};

// No leg of the descent is faster than the descent speed, or than the last speed constraint before it.
void CapDescentSpeeds(int first, int cruise_level) {
  // The cap follows the latest constraint, upwards too: after one of 220 kt a leg at 250 becomes
  // 220, and after a later one of 240 the cap is 240.
  double limit = speeds.descent_ias;
  for (int i = first; i <= FpCnt() && !ActiveLeg(i).IsMissedApproach(); ++i) {
    RouteLeg& leg = route.active_route_legs[i];
    if (leg.alt >= cruise_level) continue;
    if (leg.HasSpeedRestriction()) {
      limit = std::trunc(leg.ias_restr);
    } else {
      leg.ias_restr = std::min(leg.ias_restr, limit);
    }
  }
}

}  // namespace

void PredictDescentLegs(int toc_leg, int cruise_level_ft) {
  const int last_cruise_leg = DescentPass(toc_leg, cruise_level_ft).Run();
  // If the descent never reached the cruise level, the start is 0 and the sweep covers the route
  // from the first leg.
  CapDescentSpeeds(last_cruise_leg, cruise_level_ft);
}

}  // namespace k40::deck
