/*
 * Turns the entries that waited for EXEC into the active speeds, step climb and crossing point.
 * Entered speeds are moved over first and flagged in vnav_entries; the derivation then fills in
 * the speeds whose flags are clear, so it has to run afterwards. The profile comes last: it
 * chooses the step-to altitude, runs the predictions and places the crossing point from their
 * result. The functions pass data through shared state such as perf, speeds, vnav and route, not
 * through arguments.
 */
#include "fmc/performance/route_change.h"

#include <algorithm>
#include <utility>

#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "common/config.h"
#include "fmc/distances.h"
#include "fmc/performance/altitudes.h"
#include "fmc/performance/econ_speeds.h"
#include "fmc/predictions/route_predictions.h"
#include "fmc/state.h"
#include "route/pending_performance.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kRvsmCeilingFt = 41000;

// One step climb beyond the RVSM ceiling, looked up by the exact present cruise altitude.
struct Step {
  int from_ft;
  int to_ft;
};
constexpr Step kStepsAboveRvsm[] = {{40000, 43000}, {41000, 45000}, {43000, 47000},
                                    {45000, 49000}, {47000, 51000}, {49000, 53000}};

// Moves a pending speed into the schedule, if there is one.
template <typename Speed>
bool Take(Speed& pending, Speed& active) {
  // Zero or less means nothing is waiting. The exchange below empties the pending value, so a
  // later EXEC does not apply it twice.
  if (pending <= 0) return false;
  active = std::exchange(pending, 0);
  return true;
}

void DeriveEconSpeeds() {
  const int cost_index = perf.cost_index;
  // Before a cruise altitude is set, the altitude of the loaded plan stands in for the economy
  // Mach, with a negative one counted as 0. With LRC selected there is no such substitute.
  const bool awaits_plan_altitude = !vnav_entries.lrc_selected && perf.cruise_alt == 0;
  const int altitude = awaits_plan_altitude ? std::max(pending_entries.plan_cruise_alt, 0) : perf.cruise_alt;
  // This goes first, so that the lines below have the last word on climb knots, cruise Mach and
  // descent knots.
  ApplyEconSpeeds(speeds, cost_index);
  if (!vnav_entries.climb_ias_entered) speeds.climb_ias = Truncate(ClimbSpeedByWeight(cost_index));
  if (!vnav_entries.cruise_mach_entered) speeds.cruise_mach = EconMachByWeightAltitude(cost_index, altitude);
  if (!vnav_entries.descent_ias_entered) speeds.descent_ias = Truncate(DescentSpeedByWeight(cost_index));
}

void DeriveMachNumbers() {
  // A Mach number can't be worked out from knots without an altitude, so an assumed one serves
  // until the cruise altitude is known.
  const int altitude = perf.cruise_alt != 0 ? perf.cruise_alt : kAssumedCruiseAltFt;
  if (!vnav_entries.climb_mach_entered) speeds.climb_mach = MachFromIas(speeds.climb_ias, altitude);
  if (vnav_entries.lrc_selected && !vnav_entries.climb_mach_entered) {
    speeds.cruise_mach = EconMachByWeightAltitude(perf.cost_index, perf.cruise_alt);
  } else if (!vnav_entries.cruise_mach_entered) {
    speeds.cruise_mach = MachFromIas(speeds.cruise_ias, altitude);
  }
  if (!vnav_entries.descent_mach_entered) speeds.descent_mach = MachFromIas(speeds.descent_ias, altitude);
}

// Up to the ceiling the step is a fixed height; beyond it the table decides, as from 41000 to
// 45000 ft. An altitude that the table lacks, such as 42000 ft, leaves the present step-to
// altitude as it is.
int RvsmStepToAltitude() {
  if (perf.cruise_alt + kRvsmStepFt <= kRvsmCeilingFt) return perf.cruise_alt + kRvsmStepFt;
  const auto step = std::ranges::find(kStepsAboveRvsm, perf.cruise_alt, &Step::from_ft);
  return step != std::end(kStepsAboveRvsm) ? step->to_ft : perf.fms_step_to_alt;
}

// The branches are in order of precedence. The ICAO and RVSM sizes are negative codes, so they
// must be tested before the last branch, which would add them to the cruise altitude as feet.
void ChooseStepToAltitude() {
  int& step_to = perf.fms_step_to_alt;
  if (perf.fms_step_size == 0) {
    step_to = std::exchange(pending_entries.pending_step_to_alt, 0);
  } else if (predictions.step_at_leg) {
    // The step that the crew entered at a waypoint stays.
  } else if (pending_entries.pending_step_to_alt > 0) {
    step_to = pending_entries.pending_step_to_alt;
  } else if (perf.fms_step_size == kStepSizeIcao) {
    step_to = perf.cruise_alt + kIcaoStepFt;
  } else if (perf.fms_step_size == kStepSizeRvsm) {
    step_to = RvsmStepToAltitude();
  } else {
    step_to = Truncate(perf.cruise_alt + perf.fms_step_size);
  }
  // MaxAltitude counts in hundreds of feet: 390 allows a step to 39000 ft. A step above that is
  // dropped, not lowered.
  if (step_to > MaxAltitude() * 100) step_to = 0;
}

// The first waypoint ahead whose restriction ends the climb or the descent; else the destination.
int NextCrossingLeg() {
  for (int i = route.stpos; i < FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    // While still climbing, an at-or-above restriction does not hold the aircraft down, so the
    // search passes over it.
    const bool lets_climb_go_on = !vnav.toc && leg.restr_type == AltitudeRule::AtOrAbove;
    if (leg.HasPosition() && leg.HasAltitudeRestriction() && !lets_climb_go_on) return i;
  }
  return FpCnt();
}

// Takes the leg by reference because an unset altitude is filled in on the route itself. For a
// restricted leg, a zero alt_restr means that the limit is in alt_below.
double CrossingAltitude(RouteLeg& bottom) {
  if (bottom.HasAltitudeRestriction()) return bottom.alt_restr != 0 ? bottom.alt_restr : bottom.alt_below;
  if (bottom.alt == kUnset) bottom.alt = bottom.alt_restr;
  return bottom.alt;
}

// Measures from the predicted top of descent to route.bod_pos, so both must be up to date before
// the call.
void PlanFirstDescent() {
  vnav.tod_stpos = route.stpos;
  vnav.dist_from_tod_to_bod =
      DistanceAlongRoute(route.active_route_legs, predictions.tod_pos, route.stpos, route.bod_pos);
}

void PlaceCrossingPoint() {
  if (vnav.cross_at_elev == 0) vnav.cross_at_elev = perf.cruise_alt;
  // In the climb the crossing point is the top of climb; once that is passed, the lines below
  // replace it with the bottom leg.
  vnav.cross_at = predictions.toc_pos;
  route.bod_pos = NextCrossingLeg();
  if (!vnav.toc) return;

  // Until the top of descent the path is crossed at the cruise level, as the guidance keeps it. Were it the bottom of
  // the descent, lowering the selected altitude in cruise would start the aircraft down long before its path.
  RouteLeg& bottom = route.active_route_legs[route.bod_pos];
  vnav.cross_at = bottom.pos;
  if (vnav.tod) {
    vnav.cross_at_elev = CrossingAltitude(bottom);
  } else {
    vnav.cross_at_elev = perf.cruise_alt;
    PlanFirstDescent();
  }
}

}  // namespace

void ApplyPendingPerformance() {
  if (Take(mod_speeds.climb_ias, speeds.climb_ias)) vnav_entries.climb_ias_entered = true;
  if (Take(mod_speeds.climb_mach, speeds.climb_mach)) vnav_entries.climb_mach_entered = true;
  if (Take(mod_speeds.descent_ias, speeds.descent_ias)) vnav_entries.descent_ias_entered = true;
  if (Take(mod_speeds.descent_mach, speeds.descent_mach)) vnav_entries.descent_mach_entered = true;
  // The cruise is flown by knots or by Mach, not both.
  if (Take(mod_speeds.cruise_ias, speeds.cruise_ias)) {
    // The newly entered unit wins, and clearing the other flag lets that other value be derived
    // again. If both wait, knots are taken and the Mach stays pending.
    vnav_entries.cruise_mach_entered = false;
  } else if (Take(mod_speeds.cruise_mach, speeds.cruise_mach)) {
    vnav_entries.cruise_ias_entered = false;
  }

  PendingEntries& pending = pending_entries;
  pending.saved_cruise_alt = 0;
  if (pending.modified_step_size > kNoStepSizeEntry) {
    perf.fms_step_size = std::exchange(pending.modified_step_size, kNoStepSizeEntry);
  }
  // Compared with kNoCostIndex and not with 0, since 0 is a valid cost index.
  if (pending.modified_cost_index > kNoCostIndex) {
    perf.cost_index = std::exchange(pending.modified_cost_index, kNoCostIndex);
    ForgetEnteredSpeeds();
  }
}

// Cost index 0 still takes the economy speeds; without a cost index the Mach numbers follow from
// the knots.
void DeriveSpeedSchedule() { perf.cost_index > kNoCostIndex ? DeriveEconSpeeds() : DeriveMachNumbers(); }

void PlanVerticalProfile() {
  progress.step_climb_passed = false;
  ChooseStepToAltitude();
  if (!vnav.init_tod) perf.init_cruise_alt = perf.cruise_alt;
  // Set before the predictions run, because each predicted burn is multiplied by 1 plus this
  // factor.
  perf.cost_index_fuel_factor = CostIndexFactor();
  ComputeRoutePredictions();
  ComputeDistancesAlongRoute(DistanceMode::RouteChanged);
  PlaceCrossingPoint();
}

}  // namespace k40::deck
