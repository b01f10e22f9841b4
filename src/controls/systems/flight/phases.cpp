/*
 * Moves the lasting states of a flight on from the readings of the moment: climb-out, takeoff
 * data, takeoff over, climb or descent, landing prompt and arrival at the gate. Most of what it
 * decides is held in phase_flags and steps on from the value last held there; several states turn
 * on and off at thresholds set apart, so a reading that wavers about one of them does not flip the
 * state. VerticalStateWithin only computes, and UpdateClimbOrDescent judges what it returns. The
 * airborne count and the step climb's timer advance by the simulated time that the caller hands
 * in.
 */
#include <algorithm>
#include <cmath>

#include "common/readings.h"
#include "controls/state.h"
#include "controls/state/flight_management_variables.h"
#include "controls/systems/flight/flight.h"
#include "fmc/headings.h"
#include "fmc/performance/tables.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "platform/variables.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr SimSeconds kLongestAirborneCount{60};

constexpr SimSeconds kStepClimbDue = 300_sim_s;
constexpr double kStepBegunAboveFt = 250;
constexpr double kStepLeftBelowFt = 1000;

constexpr SimSeconds kGroundTrustedAfter = 15_sim_s;
constexpr double kLiftOffFt = 30;
constexpr double kLiftOffFpm = 300;
constexpr double kGpwsClimbedOutFt = 1300;
constexpr double kGearClimbedOutFt = 1500;
constexpr double kGearClimbedOutBelowFlapAngle = 49.5;  // slats and flaps together, up from flaps 20 of the K40-8

constexpr double kTakeoffRollKt = 100;
constexpr double kRolledOutKt = 40;
constexpr double kTaxiKt = 50;
constexpr double kTakeoffOverFt = 5000;
constexpr int kLowestV2 = 80;
constexpr int kTakeoffOverAboveV2 = 70;

constexpr double kFinalBelowFt = 1500;
constexpr double kFinalRouteNm = 10;
constexpr double kFinalThresholdNm = 5;
constexpr int kFinalAlignmentDegrees = 15;
constexpr double kGoneAroundFt = 2000;
constexpr double kParkedKt = 10;
constexpr double kShutDownN2 = 10;

constexpr double kLevelFpm = 200;
constexpr double kHeavyAboveLb = 460'000;
constexpr double kMagneticLatitudeLimit = 82;

// Once ClimbedOut, the phase stays so in the descent and goes back only on the wheels. Above the
// height but not yet configured, it keeps its value.
void AdvanceClimbOut(ClimbOutPhase& phase, double climbed_out_ft, bool configured) {
  const double height = flight.radio_altitude;
  if (height > climbed_out_ft) {
    if (configured) phase = ClimbOutPhase::ClimbedOut;
  } else if (phase == ClimbOutPhase::OnGround && height >= kLiftOffFt && flight.vert_spd > kLiftOffFpm) {
    phase = ClimbOutPhase::TakeoffClimb;
  }
  // Tested last, so that the wheels on the ground override what the height has just set. In the
  // first 15 seconds the phase is left as it was.
  if (IsOnGround() && SecondsSinceFirstFrame() > kGroundTrustedAfter) phase = ClimbOutPhase::OnGround;
}

// A cost index of 0 counts as entered, while reserve fuel and cruise altitude must be above 0.
bool IsTakeoffDataEntered() {
  return route.fms_fpln_active != RouteState::None && perf.resv_fuel > 0 && perf.cruise_alt > 0 &&
         selection.fms_dep_rwy != kNotSelected && perf.cost_index >= 0;
}

// Goes by position alone, without the aircraft's own heading. The distance along the route must be
// short as well as the direct one, so passing near the runway early on a long arrival does not
// count.
bool IsOnFinal() {
  const RunwayRecord* runway = DestinationRunway();
  if (!runway || flight.radio_altitude >= kFinalBelowFt || progress.dist_to_dest >= kFinalRouteNm) return false;
  const DistanceCourse to_threshold = GreatCircleDistanceCourse(flight.plane_pos, runway->pos);
  return to_threshold.distance < kFinalThresholdNm &&
         AngleDifference(ToMagnetic(to_threshold.course), runway->course) <= kFinalAlignmentDegrees;
}

// Gives 0 up to and including 460,000 lb. Just above that the floor begins at about 250, and at
// 500,000 lb it is 90 + 167.2, rounded to 257.
double WeightSpeedFloor(double pounds) { return pounds > kHeavyAboveLb ? Round(pounds * 0.00018 + 167.2) : 0; }

}  // namespace

VerticalState VerticalStateWithin(const VerticalState& before, const VerticalState& after, SimSeconds frame,
                                  double share_to_end) {
  // Also keeps a frame without simulated time away from the division by its length below.
  if (share_to_end <= 0 || frame.value <= 0) return after;
  const auto back = [share_to_end](double from_before, double from_after) {
    // With 1,200 ft before, 1,000 ft after and a share of 0.25, this gives 1,050 ft.
    return from_after + (from_before - from_after) * share_to_end;
  };
  VerticalState at{.height_ft = back(before.height_ft, after.height_ft),
                   .vert_spd = back(before.vert_spd, after.vert_spd),
                   .on_ground = after.on_ground};
  if (before.on_ground == after.on_ground) return at;
  // Seconds from the touchdown or the lift-off to the frame's end; without a rate to place it by, at the end.
  const double climb_fps = (after.on_ground ? before.vert_spd : after.vert_spd) / 60;
  // The height stays on the straight line in every case; from here on only the climb and the
  // ground contact are chosen from one side or the other.
  const double climbed_ft = after.height_ft - before.height_ft;
  double change_to_end_s = 0;
  // Sinking at 600 ft/min, 10 ft a second, from 30 ft to 10 ft takes 2 s. In a frame of 4 s the
  // touchdown then lies 2 s before the end, a share of 0.5, and a moment at 0.6 is still in the
  // air.
  if (after.on_ground && climb_fps < 0) change_to_end_s = frame.value - climbed_ft / climb_fps;
  if (!after.on_ground && climb_fps > 0) change_to_end_s = climbed_ft / climb_fps;
  // A rate too weak for the height lost puts the change outside the frame: 20 ft at 1 ft a second
  // in a frame of 4 s gives -16 s, which becomes 0, the frame's end.
  const double change_to_end = std::clamp(change_to_end_s / frame.value, 0.0, 1.0);
  const VerticalState& side = share_to_end > change_to_end ? before : after;
  at.on_ground = side.on_ground;
  at.vert_spd = side.vert_spd;
  return at;
}

// Between -200 and 200 ft/min in the air the state stays as it is, so levelling off in a descent
// still counts as descending. While the aircraft sinks faster than that, the performance row is
// chosen again at each look.
void UpdateClimbOrDescent(const VerticalState& at_moment) {
  ClimbDescent& state = phase_flags.climb_descent_state;
  if (state == ClimbDescent::Descending && (at_moment.on_ground || at_moment.vert_spd > kLevelFpm)) {
    state = ClimbDescent::Climbing;
    SelectPerformanceRowByWeight();
  } else if (at_moment.vert_spd < -kLevelFpm) {
    state = ClimbDescent::Descending;
    SelectPerformanceRowByWeight();
  }
}

void UpdateTakeoffComplete() {
  // With a V2 of 150 kt this holds above 220 kt. Without the lower limit, a V2 of 0 would make any
  // speed above 70 kt count.
  const bool fast = perf.v2 > kLowestV2 && flight.indicated_airspeed > perf.v2 + kTakeoffOverAboveV2;
  const bool over = flight.radio_altitude > kTakeoffOverFt || fast || ReadToken(Token::FlapDetentScaled) == 0;
  // The ground speed is required because flaps up alone would otherwise end the takeoff of a
  // parked aircraft. At exactly 50 kt the flag keeps its value.
  if (flight.ground_speed > kTaxiKt && over) phase_flags.takeoff_complete = true;
  if (flight.ground_speed < kTaxiKt) phase_flags.takeoff_complete = false;
}

// On every frame, by the simulated time that it covers: how long the aircraft has flown is its own time.
void CountAirborneTime(SimSeconds frame) {
  if (IsOnGround()) return phase_flags.airborne_passes.Reset();
  phase_flags.airborne_passes.Run(frame, kLongestAirborneCount);
}

// An empty timer means that no step climb is being timed. For the first 300 s only time counts;
// after that the timer waits for the altitude to leave the reference, from 35,000 ft above 35,250
// ft or below 34,000 ft.
void TimeStepClimb(SimSeconds elapsed) {
  std::optional<SimStopwatch>& timer = phase_flags.step_climb_timer;
  if (!timer) return;
  const double climbed = flight.plane_alt - phase_flags.step_climb_ref_alt;
  if (!timer->Reached(kStepClimbDue)) {
    timer->Run(elapsed, kStepClimbDue);
  } else if (climbed > kStepBegunAboveFt || climbed < -kStepLeftBelowFt) {
    timer.reset();
    phase_flags.step_climb_ref_alt = 0;
  }
}

// The two phases can differ: at 1,400 ft the first is climbed out while the second still waits for
// 1,500 ft and for the flaps to come up.
void UpdateClimbOutPhases() {
  const double flap_angle = ReadToken(Token::RearFlapAngle) + gear_and_flaps.le_flaps_angle;
  AdvanceClimbOut(phase_flags.gpws_takeoff_phase, kGpwsClimbedOutFt, true);
  AdvanceClimbOut(phase_flags.config_gear_phase, kGearClimbedOutFt, flap_angle < kGearClimbedOutBelowFlapAngle);
}

// The cockpit's FMC PREFLIGHT COMPLETE light follows the state in the frame that it changes, at every rate.
void UpdateTakeoffDataState() {
  TakeoffData& state = phase_flags.takeoff_data_state;
  // At most one step is taken in a call. Complete does not fall back when an entry is withdrawn,
  // and Rolling lasts through the flight until the ground speed drops below 40 kt.
  if (state == TakeoffData::Incomplete && IsTakeoffDataEntered()) {
    state = TakeoffData::Complete;
  } else if (state == TakeoffData::Complete && flight.ground_speed > kTakeoffRollKt) {
    state = TakeoffData::Rolling;
  } else if (state == TakeoffData::Rolling && flight.ground_speed < kRolledOutKt) {
    // Stopped with the data still entered, they are complete again in this frame, not a frame later: on a host whose
    // frames are long in flight time that frame would show them incomplete for as long.
    state = IsTakeoffDataEntered() ? TakeoffData::Complete : TakeoffData::Incomplete;
  }
  // The enumerator's own number goes out, so reordering TakeoffData would change what the cockpit
  // reads.
  WriteNamed(kCduPreflightComplete, static_cast<int>(state));
}

void UpdateLandingPrompt() {
  LandingPrompt& prompt = phase_flags.landing_prompt_state;
  // Due follows only from None, and OnGround turns into None only above 2,000 ft, so the prompt
  // needs a climb above that height before the approach.
  if (prompt == LandingPrompt::None && IsOnFinal()) prompt = LandingPrompt::Due;
  if (flight.radio_altitude > kGoneAroundFt) {
    prompt = LandingPrompt::None;
  } else if (IsOnGround()) {
    prompt = LandingPrompt::OnGround;
  }
}

void NoteArrivalAtGate() {
  const bool parked = IsOnGround() && flight.ground_speed < kParkedKt && FasterEngineN2() <= kShutDownN2;
  const bool boarding = doors.door_1l_open || doors.door_2l_open;
  // Acts only from mode 0, so a callout mode already under way is not started over while the doors
  // stand open.
  if (callouts.cockpit_callout_mode == 0 && parked && boarding) callouts.cockpit_callout_mode = 1;
}

void UpdateSlowPhaseFlags() {
  speed_cues.weight_speed_floor = WeightSpeedFloor(flight.gross_weight);
  // Beyond 82 degrees of latitude, north or south, true heading is used whatever the switch says.
  heading_reference.heading_ref_true =
      !heading_reference.hdg_ref_switch || std::abs(flight.plane_pos.lat) > kMagneticLatitudeLimit;
  // A step size above 0 drops the timer, and TimeStepClimb then returns at once.
  if (perf.fms_step_size > 0) phase_flags.step_climb_timer.reset();
}

}  // namespace k40::deck
